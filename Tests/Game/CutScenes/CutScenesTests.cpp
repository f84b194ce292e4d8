#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/CutScene1/CScene1Controller.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The scenes as the game ships them, over a root of the test's own where a voice line can be put
// among the shared sounds (the lines a scene waits for are found there before any language loads).
class CutSceneTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Resources::SetRoots({root / "content", ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        AudioSystem::Uninstall();
    }
    // The line `name` of the game speaks with the length of `stand-in` (English).
    void Voice(const std::string& name, const std::string& standIn)
    {
        auto to = root / "content" / "Sounds" / "NonLanguage" / (name + ".ogg");
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(ACORN_CONTENT_DIR) / "Sounds" / "MultiLanguage" / "English" / (standIn + ".ogg"), to);
    }
    static SkeletonAnimation& Figure(const std::string& path)
    {
        return *Object(path).GetComponent<SkeletonAnimation>();
    }
    // Steps until a scene change is asked for, or the seconds run out; the seconds it took.
    static float UntilSwitch(float seconds)
    {
        float t = 0;
        for (; t < seconds && !Qel::SceneLoaderBase::IsLoadingLevel(); t += 1.f / 60) Frames(1);
        return t;
    }
    std::vector<std::string> Stages() const
    {
        std::vector<std::string> out;
        for (const auto& line : LinesAt(LogLevel::Info))
            if (line.rfind("stage = ", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(CutSceneTest, TheIntroRunsItsStagesOnceEachInOrderAndEndsAskingForTheSofa)
{
    SceneManager::LoadScene("CutScene1");
    UntilSwitch(180);
    ASSERT_TRUE(Qel::SceneLoaderBase::IsLoadingLevel()) << "the intro never ended";
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "Sofa");
    std::vector<std::string> expected;
    for (int i = 0; i <= Game::CScene1Controller::lastStage; ++i) expected.push_back("stage = " + std::to_string(i));
    EXPECT_EQ(Stages(), expected);
    // The story's end: outside and the title are gone, the friends have become the huddle.
    EXPECT_FALSE(Object("Outdoor").ActiveSelf());
    EXPECT_FALSE(Object("Title").ActiveSelf());
    EXPECT_FALSE(Object("Friends/Wendle").ActiveSelf());
    EXPECT_TRUE(Object("Friends/VemmVemm").ActiveSelf());
}

TEST_F(CutSceneTest, WithItsVoicesTheIntroWaitsForEachLineToEnd)
{
    for (const char* line : {"6wj-1", "6wj-2", "6wj-3", "blusette_i_know", "6wj-4", "6wj-5", "6wj-6"})
        Voice(line, line);
    std::vector<float> stageStarts;
    const int sink = Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.rfind("stage = ", 0) == 0) stageStarts.push_back(Time::TimeSinceStart());
    });
    SceneManager::LoadScene("CutScene1");
    UntilSwitch(180);
    Log::RemoveSink(sink);
    ASSERT_EQ(stageStarts.size(), 16u);
    auto length = [](const char* line) {
        return AudioClip::Load(
                   (fs::path(ACORN_CONTENT_DIR) / "Sounds/MultiLanguage/English" / (std::string(line) + ".ogg"))
                       .string())
            ->Length();
    };
    auto between = [&](int from, int to) { return stageStarts[to] - stageStarts[from]; };
    constexpr float frame = 2.f / 60;
    EXPECT_NEAR(between(4, 5), length("6wj-2"), frame);
    EXPECT_NEAR(between(5, 6), length("6wj-3"), frame);
    EXPECT_NEAR(between(6, 7), length("blusette_i_know"), frame);
    EXPECT_NEAR(between(7, 8), length("6wj-4"), frame);
    // Stages 8 to 11 last as long as 6wj-5, or their own 5 s when it is shorter.
    EXPECT_NEAR(between(8, 12), std::max(length("6wj-5"), 5.f), 2 * frame);
    EXPECT_NEAR(between(12, 13), length("6wj-6"), frame);
    EXPECT_NEAR(between(14, 15), 3.1f, frame);
}

TEST_F(CutSceneTest, WithoutADelayTheAmbulanceSetsOffInTheFirstFrame)
{
    // Set between the scene's enables and its starts, where the stage machine reads it.
    auto connection = SceneManager::sceneLoaded.Add(nullptr, [](Scene& scene, LoadSceneMode) {
        for (auto* object : scene.RootObjects())
            if (auto* ctrl = object->GetComponent<Game::CScene1Controller>()) ctrl->delay = 0;
    });
    SceneManager::LoadScene("CutScene1");
    for (int i = 0; i < 10 && SceneManager::GetActiveScene().Name() != "CutScene1"; ++i) Frames(1);
    // The frame in which the scene came to life has run stage 0 already.
    EXPECT_EQ(Stages(), std::vector<std::string>{"stage = 0"});
    auto& ambulance = Object("Ambulance");
    const float start = ambulance.Position().x;
    Frames(1);
    EXPECT_EQ(Stages(), std::vector<std::string>{"stage = 0"});
    EXPECT_EQ(Figure("Ambulance").CurrentName(), "go");
    EXPECT_GT(ambulance.Position().x, start);
}

TEST_F(CutSceneTest, ALanguageChangeSwapsTheTitleAtOnceAndAnotherLanguageKeepsIt)
{
    SceneManager::LoadScene("CutScene1");
    Frames(2);
    auto& ctrl = *Object("Controller").GetComponent<Game::CScene1Controller>();
    auto& title = *Object("Title").GetComponent<SpriteRenderer>();
    EXPECT_EQ(title.sprite, ctrl.logo[1]);  // the tests' language is English
    Languages::OnLangChange().Invoke(Languages::Language::Russian);
    EXPECT_EQ(title.sprite, ctrl.logo[0]);
    Languages::OnLangChange().Invoke(Languages::Language::Japanese);
    EXPECT_EQ(title.sprite, ctrl.logo[0]);
    Languages::OnLangChange().Invoke(Languages::Language::Chinese);
    EXPECT_EQ(title.sprite, ctrl.logo[9]);
}

TEST_F(CutSceneTest, TheSofaLeavesForTheReceptionWhenTheLineEndsEvenBeforeTibboSits)
{
    Voice("6wj-9", "6wj-116");  // "Well done!", about a second
    SceneManager::LoadScene("Sofa");
    const float took = UntilSwitch(10);
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "Reception");
    EXPECT_LT(took, 2.5f);
    EXPECT_NE(Figure("Friends/Tibbo").CurrentName(), "sit_hat");
    EXPECT_GT(Object("Friends/Tibbo").Position().x, Object("Friends/TibboSeat").Position().x + 1);
}

TEST_F(CutSceneTest, WithoutItsVoiceTheSofaLetsTheFriendsWalkInBeforeLeaving)
{
    SceneManager::LoadScene("Sofa");
    const float took = UntilSwitch(10);
    ASSERT_TRUE(Qel::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "Reception");
    EXPECT_GE(took, 5.f - 2.f / 60) << "a silent line must not cut the scene short";
    EXPECT_LT(took, 6.f);
}

TEST_F(CutSceneTest, TheFriendsWalkInAndSitWhileTheLongLinePlays)
{
    SceneManager::LoadScene("Sofa");
    Voice("6wj-9", "6wj-9");
    // Eight seconds and more: everybody is seated, Blusette talks, Tibbo a seat's rise above his mark.
    Frames(60 * 8);
    EXPECT_FALSE(Qel::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Figure("Friends/Wendle").CurrentName(), "sit_hat");
    EXPECT_EQ(Figure("Friends/Tibbo").CurrentName(), "sit_hat");
    EXPECT_EQ(Figure("Friends/Blusette").CurrentName(), "sit_nout_talk");
    EXPECT_NEAR(Object("Friends/Tibbo").Position().y, Object("Friends/TibboSeat").Position().y + 1.7f, 1e-3);
    EXPECT_EQ(Object("Friends/Wendle").EulerAngles().y, 0);
}

TEST_F(CutSceneTest, BeforeTheUrgentCallBlusetteTalksAfterThreeSecondsAndTheSceneEndsWithTheLine)
{
    struct Case {
        const char* standIn;  // gives the line its length
        float leavesAfter;
    };
    // A line of about 6.2 s, and one of about a second, shorter than the wait before the talking.
    for (const Case& c : {Case{"6wj-216", 6.2f}, Case{"6wj-116", 3.0f}}) {
        SCOPED_TRACE(c.standIn);
        fs::remove_all(root / "content" / "Sounds");
        Resources::Clear();
        Voice("6wj-216", c.standIn);
        SceneManager::LoadScene("SofaBeforeUrgentCall");
        Frames(static_cast<int>(60 * 2.9f));
        EXPECT_EQ(Figure("Friends/Blusette").CurrentName(), "sit_nout");
        Frames(12);
        EXPECT_EQ(Figure("Friends/Blusette").CurrentName(), "sit_nout_talk");
        const float took = 3.1f + UntilSwitch(10);
        EXPECT_NEAR(took, c.leavesAfter, 0.25f);
        EXPECT_EQ(Qel::SceneLoaderBase::GetTargetSceneName(), "PreUrgentCall");
        World::Shutdown();
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
        SceneManager::CreateScene("Test");
    }
}

// The cut-scenes wait on these lines, so their lengths are part of the story: every patient has hidden
// before Blusette answers, and the friends have sat down before the sofa scene leaves.
TEST(CutSceneLines, TheLinesTheStoryWaitsOnAreLongEnoughInEveryLanguage)
{
    struct Case {
        const char* line;
        float atLeast;
    };
    const Case cases[] = {{"6wj-3", 13}, {"6wj-9", 6}, {"6wj-5", 5}, {"6wj-216", 3.01f}};
    for (const char* language : {"English", "Russian"})
        for (const auto& c : cases) {
            auto file =
                fs::path(ACORN_CONTENT_DIR) / "Sounds" / "MultiLanguage" / language / (std::string(c.line) + ".ogg");
            auto clip = AudioClip::Load(file.string());
            ASSERT_TRUE(clip) << file;
            EXPECT_GE(clip->Length(), c.atLeast) << language << " " << c.line;
        }
}

}  // namespace
