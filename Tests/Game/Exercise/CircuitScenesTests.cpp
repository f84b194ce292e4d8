// The scenes around the exercises, played from their scene files on the loopback sound device:
// the start cut-scene's order and its switch to the map, and the rest scene's order, its count of
// exercises and where each rest leads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Probe.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Exercise/HollinRestController.h"
#include "Game/Scripts/Exercise/HollinRestSceneController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class CircuitSceneTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Resources::SetRoots({root / "content", ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        Graphics::RegisterResources();
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
        AudioEngine::SetClipStartedCallback([this](std::string_view clip) {
            sounds.emplace_back(clip);
            soundTimes.push_back(Time::TimeSinceStart());
        });
        Probe::animationStarted.Add(nullptr, [this](const std::string& object, const std::string& name) {
            if (object.find("Hollin") != std::string::npos) hollin.push_back(name);
            if (object.find("Blusette") != std::string::npos) coach.push_back(name);
        });
    }
    void TearDown() override
    {
        for (auto& l : lines)
            if (l.level >= LogLevel::Warning) ADD_FAILURE() << l.text;
        FrameworkTest::TearDown();
        AudioSystem::Uninstall();
    }
    // The game's English line `name`, put among the shared sounds so that the scene, which
    // starts before any language is loaded, hears it with its real length.
    void Voice(const std::string& name)
    {
        auto to = root / "content" / "Sounds" / "NonLanguage" / (name + ".ogg");
        fs::create_directories(to.parent_path());
        fs::copy_file(English(name), to);
    }
    static fs::path English(const std::string& name)
    {
        return fs::path(ACORN_CONTENT_DIR) / "Sounds" / "MultiLanguage" / "English" / (name + ".ogg");
    }
    // Steps until a scene change is asked for, or the seconds run out.
    static void UntilSwitch(float seconds)
    {
        for (float t = 0; t < seconds && !Qel::SceneLoaderBase::IsLoadingLevel(); t += 1.f / 60) Frames(1);
    }
    float SoundAt(const std::string& name) const
    {
        for (std::size_t i = 0; i < sounds.size(); ++i)
            if (sounds[i] == name) return soundTimes[i];
        return -1;
    }
    // The names of `all` in the order they came, each once, keeping only those in `wanted`.
    static std::vector<std::string> Order(const std::vector<std::string>& all, const std::vector<std::string>& wanted)
    {
        std::vector<std::string> out;
        for (auto& name : all)
            if (std::find(wanted.begin(), wanted.end(), name) != wanted.end() && (out.empty() || out.back() != name))
                out.push_back(name);
        return out;
    }
    // Plays the rest scene through, fanning as a child does once Hollin sits, to the switch.
    void PlayRest()
    {
        for (const char* line : {"6wj-240", "6wj-237", "6wj-241", "6wj-242", "6wj-243"}) Voice(line);
        SceneManager::LoadScene("HollinRest");
        Frames(3);
        bool seated = false;
        Game::HollinRestController::onPos.Add(nullptr, [&] { seated = true; });
        for (float t = 0; t < 20 && !seated; t += 1.f / 60) Frames(1);
        ASSERT_TRUE(seated) << "Hollin never sat down";
        // Five taps a second, as the player taps: quicker than the drain of 0.05 a second.
        for (int tap = 0; tap < 40 && !Object("Controller").GetComponent<Game::HollinRestSceneController>()->Rested();
             ++tap) {
            Game::TapGestureDetection::correctTap.Raise();
            Frames(12);
        }
        UntilSwitch(60);
        ASSERT_TRUE(Qel::SceneLoaderBase::IsLoadingLevel()) << "the rest never ended";
    }

    std::vector<std::string> sounds;
    std::vector<float> soundTimes;
    std::vector<std::string> hollin;
    std::vector<std::string> coach;
};

TEST_F(CircuitSceneTest, TheStartWalksInWeighsHollinAndLeavesForTheMapWhenTheLastLineEnds)
{
    Voice("6wj-232");
    Voice("6wj-233");
    // A circuit left after one exercise leaves a count behind; a new circuit starts from none.
    SceneManager::sceneLoaded.Add(nullptr, [](Scene&, LoadSceneMode) {
        if (auto* state = Game::MainGameController::Instance()) state->countHollinTraining = 1;
    });
    SceneManager::LoadScene("HollinStartCutScene");
    Frames(3);
    ASSERT_NE(Game::MainGameController::Instance(), nullptr);
    EXPECT_EQ(Game::MainGameController::Instance()->countHollinTraining, 0);
    auto& scales = Object("Scales");
    bool scalesHiddenWhileWeighed = false;
    Probe::animationStarted.Add(nullptr, [&](const std::string& object, const std::string& name) {
        if (object.find("Hollin") != std::string::npos && name == "runs_scales_idle_grief")
            scalesHiddenWhileWeighed = !scales.ActiveSelf();
    });
    UntilSwitch(60);
    ASSERT_TRUE(Qel::SceneLoaderBase::IsLoadingLevel()) << "the cut-scene never ended";
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "HollinMap");

    EXPECT_EQ(
        Order(hollin, {"walk", "runs_scales", "runs_scales_up", "runs_scales_idle_grief", "runs_scales_down", "idel"}),
        (std::vector<std::string>{"walk", "runs_scales", "runs_scales_up", "runs_scales_idle_grief", "runs_scales_down",
                                  "idel"}));
    EXPECT_EQ(Order(coach, {"walk", "idel"}), (std::vector<std::string>{"walk", "idel"}));
    EXPECT_TRUE(scalesHiddenWhileWeighed) << "the figure carries the scales while it weighs itself";
    EXPECT_TRUE(scales.ActiveSelf()) << "the scene's scales stand there again at the end";
    EXPECT_NEAR(Object("Hollin").EulerAngles().y, 180, 0.01f) << "Hollin turns to the coach";
    EXPECT_NEAR(Object("Hollin").Position().x, Object("PosScales").Position().x, 0.01f);

    // The invitation is the last thing said, and the map is asked for when it ends.
    ASSERT_GE(SoundAt("6wj-232"), 0);
    float invitation = SoundAt("6wj-233");
    ASSERT_GT(invitation, SoundAt("jump_comic"));
    auto length = AudioClip::Load(English("6wj-233").string())->Length();
    EXPECT_NEAR(Time::TimeSinceStart() - invitation, length, 3.f / 60);
}

// The child presses home while the invitation is still being said: the game goes home, and the
// end of the line asks for nothing more (a second request would be refused with an error).
TEST_F(CircuitSceneTest, HomeDuringTheLastLineIsTheOnlyWayOut)
{
    Voice("6wj-232");
    Voice("6wj-233");
    WriteContent("Scenes/MainMenu.xml", "<scene><object name=\"Menu\"/></scene>");
    SceneManager::LoadScene("HollinStartCutScene");
    Frames(3);
    for (float t = 0; t < 60 && SoundAt("6wj-233") < 0; t += 1.f / 60) Frames(1);
    ASSERT_GE(SoundAt("6wj-233"), 0) << "the invitation never came";
    // Home a moment before the line ends, so that the way home is still under way then.
    auto length = AudioClip::Load(English("6wj-233").string())->Length();
    while (Time::TimeSinceStart() - SoundAt("6wj-233") < length - 0.1f) Frames(1);
    Game::SceneLoader::SwitchToScene(Game::Scenes::MainMenu, -1);
    for (float t = 0; t < 2; t += 1.f / 60) Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainMenu");
    // TearDown fails the test on the refusal's error.
}

TEST_F(CircuitSceneTest, AfterTheFirstExerciseTheRestCountsOneAndLeadsBackToTheMap)
{
    PlayRest();
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "HollinMap");
    EXPECT_EQ(Game::MainGameController::Instance()->countHollinTraining, 1);
    EXPECT_LT(SoundAt("6wj-241"), SoundAt("6wj-242"));
    EXPECT_LT(SoundAt("6wj-243"), 0);

    EXPECT_EQ(Order(hollin, {"walk_tired", "sits_down", "sit_down_severe_short_wind", "sits_down_up", "runs_scales",
                             "runs_scales_up", "runs_scales_idle_happy", "runs_scales_down", "idel"}),
              (std::vector<std::string>{"walk_tired", "sits_down", "sit_down_severe_short_wind", "sits_down_up",
                                        "runs_scales", "runs_scales_up", "runs_scales_idle_happy", "runs_scales_down",
                                        "idel"}));
    // The coach fans from the first tap and stops once Hollin is rested.
    EXPECT_EQ(Order(coach, {"veer_1", "veer_2", "veer_3", "veer_4"}),
              (std::vector<std::string>{"veer_1", "veer_2", "veer_3", "veer_4", "veer_1"}));
    // He stands on the scales' spot, turned to her, and she turned to him when he got there.
    EXPECT_NEAR(Object("Hollin").EulerAngles().y, 180, 0.01f);
    EXPECT_NEAR(Object("Hollin/Figure").Position().x, Object("Hollin").Position().x, 0.01f);
    EXPECT_NEAR(Object("Blusette").EulerAngles().y, 0, 0.01f);
}

TEST_F(CircuitSceneTest, AfterTheSecondExerciseTheRestResetsTheCountAndLeadsToTheReception)
{
    // A count of one left by an earlier circuit counts the same: this rest is the circuit's last.
    bool counted = false;
    SceneManager::sceneLoaded.Add(nullptr, [&](Scene&, LoadSceneMode) {
        if (auto* state = Game::MainGameController::Instance(); state && !counted) {
            state->countHollinTraining = 1;
            counted = true;
        }
    });
    PlayRest();
    ASSERT_TRUE(counted);
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "Reception");
    EXPECT_EQ(Game::MainGameController::Instance()->countHollinTraining, 0);
    EXPECT_LT(SoundAt("6wj-241"), SoundAt("6wj-243"));
    EXPECT_LT(SoundAt("6wj-242"), 0);
}

}  // namespace
