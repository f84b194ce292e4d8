// The scene list and the scene facade over the framework's loader, on scene files of the test.

#include <gtest/gtest.h>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Scene.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Scenes/TransitionHandler.h"
#include "Game/Scripts/CustomSettings/GoToSceneButton.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Interface/HomeButton.h"

#include <SDL.h>

using namespace Game;

// Pins both the number and the spelling of six members, then checks the way back from name to
// member for the whole list. A member inserted in the middle would shift the numbers after it and
// fail here, for example TeaTime leaving 38.
TEST(ScenesTest, NamesAreTheSceneFilesAndParseBackIgnoringCase)
{
    struct Case {
        Scenes scene;
        int value;
        const char* name;
    };
    for (auto c : {Case{Scenes::None, 0, "None"}, Case{Scenes::MainMenu, 1, "MainMenu"},
                   Case{Scenes::HomeADSBox, 4, "HomeADSBox"}, Case{Scenes::TestTRANSITION, 12, "TestTRANSITION"},
                   Case{Scenes::HollinExerciseByke, 15, "HollinExerciseByke"}, Case{Scenes::TeaTime, 38, "TeaTime"}}) {
        EXPECT_EQ(static_cast<int>(c.scene), c.value) << c.name;
        EXPECT_EQ(SceneName(c.scene), c.name);
    }
    // Runs over the enum's own list, so a new member is covered without a change here. Because the
    // lookup ignores case, two members whose names differed only in case could not both come back
    // as themselves.
    for (const auto& m : Qel::EnumMembers<Scenes>::list) EXPECT_EQ(SceneFromName(m.name), m.value) << m.name;
    EXPECT_EQ(SceneFromName("reception"), Scenes::Reception);
    EXPECT_EQ(SceneFromName("testtransition"), Scenes::TestTRANSITION);
    // A real scene name without a member, found in the build list below, is answered with None and
    // not with an error.
    EXPECT_EQ(SceneFromName("InitScene"), Scenes::None);
    EXPECT_EQ(SceneFromName(""), Scenes::None);
    EXPECT_EQ(SceneName(static_cast<Scenes>(3)), "");
}

// Gives each test four small scene files and starts it in MainMenu. Elsewhere is there on purpose
// without a member in Scenes, so that the tests can show what the facade reports for a scene
// outside the enum.
class SceneFacadeTest : public FrameworkTest {
protected:
    // The order matters: the base fixture first, then the scene files, build list and settings,
    // and LoadScene last, since it names a scene that has just been written. InitScene stands in
    // the build list, but no file is written for it here.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        for (auto name : {"MainMenu", "Reception", "Puzzle", "Elsewhere"})
            WriteContent(std::string("Scenes/") + name + ".xml",
                         "<scene><object name=\"In" + std::string(name) + "\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nMainMenu\nReception\nPuzzle\nElsewhere\n");
        WriteContent("ProjectSettings.json", R"({"first_scene_name": "MainMenu", "transition_duration": 0.25})");
        Engine::SceneManager::LoadScene("MainMenu");
        Frames(3);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().Name(); }
    // Steps one frame at a time until the facade is free. The bound of 600 frames keeps a stuck
    // transition from hanging the run; it gives up silently, so callers check the active scene
    // afterwards. If nothing is loading, it runs no frame at all.
    static void RunUntilFree()
    {
        for (int i = 0; i < 600 && SceneLoader::IsLoadingLevel(); ++i) Frames(1);
    }
};

TEST_F(SceneFacadeTest, SwitchLoadsTheMemberAndASecondRequestJoinsTheFirst)
{
    auto handle = SceneLoader::SwitchToScene(Scenes::Reception, -1);
    ASSERT_TRUE(handle);
    // The refused request gets the handle of the running one, not an empty one, so whatever the
    // caller sets on it reaches the transition to Reception.
    EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::Puzzle, -1), handle);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "There is still a transition to the scene"));
    RunUntilFree();
    EXPECT_EQ(Active(), "Reception");
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Reception);

    // With no fade at all, as the exercise circuit cuts.
    SceneLoader::SwitchToScene(Scenes::Puzzle, Qel::TransitionMethod::None, -1)->FadeInDuration(0).FadeOutDuration(0);
    RunUntilFree();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Puzzle);

    // The overload by name can reach a scene that has no member. GetCurrentScene then says None
    // although a scene is active, so None must not be read as "nothing loaded".
    SceneLoader::SwitchToScene("Elsewhere");
    RunUntilFree();
    EXPECT_EQ(Active(), "Elsewhere");
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
}

// However many listeners the facade has, it holds a single one on the engine's event, taken with
// the first and given back with the last.
TEST_F(SceneFacadeTest, SceneChangesArriveAsMembersAndTheEngineIsHeardOnlyWhileSomeoneListens)
{
    EXPECT_FALSE(SceneLoader::IsListeningToEngine());
    // Others may listen to the engine as well, so the test compares with this starting count and
    // not with zero.
    std::size_t engineListeners = Engine::SceneManager::activeSceneChanged.Count();
    std::vector<std::pair<Scenes, Scenes>> heard;
    int second = 0;
    auto a = SceneLoader::OnSceneLoaded().Add(nullptr, [&](Scenes from, Scenes to) { heard.emplace_back(from, to); });
    auto b = SceneLoader::OnSceneLoaded().Add(nullptr, [&](Scenes, Scenes) { ++second; });
    EXPECT_TRUE(SceneLoader::IsListeningToEngine());
    EXPECT_EQ(Engine::SceneManager::activeSceneChanged.Count(), engineListeners + 1);

    SceneLoader::SwitchToScene(Scenes::Puzzle);
    RunUntilFree();
    SceneLoader::SwitchToScene("Elsewhere");
    RunUntilFree();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(Scenes::MainMenu, Scenes::Puzzle));
    EXPECT_EQ(heard[1], std::make_pair(Scenes::Puzzle, Scenes::None));
    EXPECT_EQ(second, 2);

    a.Disconnect();
    b.Disconnect();
    // This change happens while nobody listens, so it must not be recorded; it matters again for
    // the next listener below.
    SceneLoader::SwitchToScene(Scenes::Reception);
    RunUntilFree();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(SceneLoader::IsListeningToEngine());
    EXPECT_EQ(Engine::SceneManager::activeSceneChanged.Count(), engineListeners);

    auto c = SceneLoader::OnSceneLoaded().Add(nullptr, [&](Scenes from, Scenes to) { heard.emplace_back(from, to); });
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    RunUntilFree();
    ASSERT_EQ(heard.size(), 3u);
    // The old scene is Reception, the one entered unheard, and not Puzzle or None, the last pair
    // that was reported. The facade must therefore not rely on its last report for the scene being
    // left.
    EXPECT_EQ(heard[2], std::make_pair(Scenes::Reception, Scenes::MainMenu));
}

// The first button has both targets and goes to the safe one, leaving the game mode at 3. The
// second has only a target, and its resetGameMode turns the same 3 into 0.
TEST_F(SceneFacadeTest, ButtonOpensItsSafeTargetFirstAndMayEndTheGameMode)
{
    auto& object = Engine::GameObject::Create("Exit");
    auto& button = object.AddComponent<GoToSceneButton>();
    button.target = Scenes::MainMenu;
    button.safeTarget = "Puzzle";
    Qel::AnalyticsManager::game_mode = 3;
    button.Open();
    RunUntilFree();
    EXPECT_EQ(Active(), "Puzzle");
    EXPECT_EQ(*Qel::AnalyticsManager::game_mode, 3);

    auto& back = Engine::GameObject::Create("Back");
    auto& home = back.AddComponent<GoToSceneButton>();
    home.target = Scenes::Reception;
    home.resetGameMode = true;
    home.Open();
    RunUntilFree();
    EXPECT_EQ(Active(), "Reception");
    EXPECT_EQ(*Qel::AnalyticsManager::game_mode, 0);
}

// A scene's timed way out that comes while the child is already on the way home asks for nothing:
// no refusal is logged, and the running transition keeps its target and its fades.
TEST_F(SceneFacadeTest, ATimedWayOutDuringAnotherTransitionAsksForNothing)
{
    auto home = SceneLoader::SwitchToScene(Scenes::Reception, -1);
    ASSERT_TRUE(home);
    auto late = SceneLoader::LeaveTo(Scenes::Puzzle);
    EXPECT_FALSE(late);
    // The handle is empty, yet callers chain the fades onto it without a test, so these calls must
    // work on an empty handle and leave the running transition alone.
    late->FadeInDuration(0).FadeOutDuration(0);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "There is still a transition"));
    EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Reception");
    RunUntilFree();
    EXPECT_EQ(Active(), "Reception");

    // With no transition running, the same call is an ordinary switch and returns a filled handle.
    ASSERT_TRUE(SceneLoader::LeaveTo(Scenes::Puzzle));
    RunUntilFree();
    EXPECT_EQ(Active(), "Puzzle");
}

TEST_F(SceneFacadeTest, HomeButtonAndBackKeyOpenTheMenuOnceADoubleTapIsNoError)
{
    SceneLoader::SwitchToScene(Scenes::Reception);
    RunUntilFree();
    auto& object = Engine::GameObject::Create("Home");
    auto& home = object.AddComponent<HomeButton>();
    Frames(1);

    Engine::PointerEventData tap;
    home.OnPointerClick(tap);
    // No frame runs between the two taps, so the second meets a transition already under way.
    // SwitchToScene would log an error there; the button must not.
    home.OnPointerClick(tap);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "There is still a transition"));
    RunUntilFree();
    EXPECT_EQ(Active(), "MainMenu");

    SceneLoader::SwitchToScene(Scenes::Reception);
    RunUntilFree();
    Engine::GameObject::Create("Home").AddComponent<HomeButton>();
    Frames(1);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Engine::Input::HandleEvent(e);
    Engine::Input::BeginFrame();
    Frames(1);
    // Checked before waiting, because RunUntilFree returns at once when nothing is loading and
    // would hide a key press that was not heard.
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    RunUntilFree();
    EXPECT_EQ(Active(), "MainMenu");
}
