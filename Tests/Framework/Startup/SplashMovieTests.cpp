// The splash movie before the first scene.

#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Startup.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Startup/SplashMovie.h"
#include "Tests/Engine/Graphics/TestMovie.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

// Each test writes its own settings file and then calls StartUp, because the hooks read the
// settings to find the movie and the first scene.
class SplashTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        WriteContent("Scenes/InitScene.xml", "<scene><object name=\"Emblem\"/></scene>");
        WriteContent("Scenes/MainMenu.xml", "<scene><object name=\"Menu\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nMainMenu\n");
    }
    // Starts up as the application does: the hooks before and after the zero scene.
    static void StartUp()
    {
        Engine::Startup::Run(Engine::Startup::When::BeforeSceneLoad);
        Engine::SceneManager::LoadScene("InitScene");
        // The load is not finished when LoadScene returns, so frames run until the scene is
        // active. The cap of five keeps a failed load from hanging the test.
        for (int i = 0; i < 5 && Active() != "InitScene"; ++i) Frames(1);
        Engine::Startup::Run(Engine::Startup::When::AfterSceneLoad);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().Name(); }
};

TEST_F(SplashTest, TheFirstSceneWaitsForTheMovieToEnd)
{
    std::filesystem::create_directories(root / "content" / "Movies");
    Engine::Testing::WriteMovie(root / "content" / "Movies" / "Splash.ogv",
                                std::vector<Engine::Testing::Yuv>(10, {81, 90, 240}));
    // With a transition of zero, any wait before MainMenu comes from the movie and not from a
    // fade.
    WriteContent("ProjectSettings.json", R"({"first_scene_name": "MainMenu", "splash_video_path": "Movies/Splash.ogv",
                                             "transition_duration": 0})");
    StartUp();
    EXPECT_TRUE(Qel::SplashMovie::IsPlaying());
    // The ten-frame movie must still hold back MainMenu at 0.7 s and must have ended by 0.7 + 0.5
    // = 1.2 s. The two seconds after that leave room for the scene load.
    RunFor(0.7f);
    EXPECT_EQ(Active(), "InitScene");
    RunFor(0.5f);
    EXPECT_FALSE(Qel::SplashMovie::IsPlaying());
    RunFor(2);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SplashTest, WithoutAMovieTheFirstSceneFollowsAtOnceAndAMissingOneIsReported)
{
    WriteContent("ProjectSettings.json", R"({"first_scene_name": "MainMenu", "transition_duration": 0})");
    StartUp();
    EXPECT_FALSE(Qel::SplashMovie::IsPlaying());
    RunFor(2);
    EXPECT_EQ(Active(), "MainMenu");

    // Settings() gives access to the live settings, so the new path counts for Play without
    // writing the file again. A missing movie makes Play return false and log the path, and
    // nothing is thrown.
    Qel::QelSettings::Settings().splash_video_path = "Movies/Gone.ogv";
    EXPECT_FALSE(Qel::SplashMovie::Play());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Movies/Gone.ogv"));
}

}  // namespace
