// The game's configuration of the between-scene offers and of the banner, and the back key that
// opens a fixed scene.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Device.h"
#include "Engine/Input/Input.h"
#include "Engine/World/Scene.h"
#include "Framework/Scenes/InitializeSceneOffer.h"
#include "Framework/UI/ServiceFade.h"
#include "Game/Scripts/CustomSettings/InterstitialAdsOffer.h"
#include "Game/Scripts/CustomSettings/RateMeOffer.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/CustomSettings/SleeplessSceneOffer.h"
#include "Game/Scripts/CustomSettings/SmallBannerLifecycle.h"
#include "Game/Scripts/CustomSettings/SwitchBackToScene.h"
#include "Tests/Framework/Ads/AdsFixture.h"

using namespace Game;
using Engine::BannerPosition;

// The offers and the banner rules are first asked directly, with a scene name in and a flag, a
// position or a priority out. BackKeyTest then drives real scene changes with SceneLoader and
// injected SDL key events, and FacadeAdsTest runs simulated transitions with a banner view and an
// interstitial in place. Transitions take several frames, so the tests step frames while
// IsLoadingLevel holds, up to a cap that turns a stuck transition into a failed check instead of a
// hang. The same flag tells whether a key press started a scene change.
TEST(GameOffersTest, TheScreenStaysOnInEveryGameSceneAndNoInterstitialFollowsTheMenuOrADialog)
{
    SleeplessSceneOffer sleepless;
    const auto& awake = sleepless.slepless_scenes;
    // Both ends count: 38 - 5 + 1 = 34.
    EXPECT_EQ(awake.size(), 34u);  // the members from the intro (5) to the tea party (38)
    for (auto scene : {"CutScene1", "Reception", "TestTRANSITION", "HollinRest", "TeaTime", "Ravavevovo"})
        EXPECT_TRUE(awake.count(scene)) << scene;
    for (auto scene : {"None", "MainMenu", "RateMeScene", "HomeADSBox", "InitScene"})
        EXPECT_FALSE(awake.count(scene)) << scene;
    EXPECT_EQ(sleepless.priority(), 80);

    InterstitialAdsOffer interstitial;
    // These are the scenes that shut the interstitial out: MainMenu is in the set, and CanBeShown
    // refuses it below.
    EXPECT_EQ(*interstitial.ScenesList(), (std::set<std::string>{"None", "MainMenu", "RateMeScene", "HomeADSBox"}));
    EXPECT_EQ(interstitial.priority(), -300);
    EXPECT_FALSE(interstitial.CanBeShown("MainMenu"));

    // The scene loader finds the three by their mark.
    const auto& marked = Qel::InitializeSceneOffer::Marked();
    for (auto name : {"Game::SleeplessSceneOffer", "Game::InterstitialAdsOffer", "Game::RateMeOffer"})
        EXPECT_TRUE(std::any_of(marked.begin(), marked.end(), [&](auto& e) {
            // The factory is checked for being set before it is called, and it must also return an
            // object; a matching name alone is not enough.
            return e.typeName == name && e.create && e.create();
        })) << name;
}

TEST(GameOffersTest, TheBannerKeepsOffTheDialogAndTheQuietGamesAndMovesWhereAScenesNeedsIt)
{
    struct Case {
        const char* scene;
        bool visible;
        BannerPosition position;
    };
    // Visibility and position are separate questions, so a scene that hides the banner still has a
    // position: RateMeScene gives false and BottomCenter.
    const Case cases[] = {
        {"RateMeScene", false, BannerPosition::BottomCenter},    {"HomeADSBox", false, BannerPosition::BottomCenter},
        {"TestingVision", false, BannerPosition::BottomCenter},  {"Collecting", false, BannerPosition::BottomCenter},
        {"CutScene1", true, BannerPosition::TopCenter},          {"MainMenu", true, BannerPosition::BottomLeft},
        {"MeasurementHeight", true, BannerPosition::BottomLeft}, {"TeaTime", true, BannerPosition::BottomLeft},
        {"Ravavevovo", true, BannerPosition::BottomRight},       {"Reception", true, BannerPosition::BottomCenter},
        {"Stethoscope", true, BannerPosition::BottomCenter},
    };
    auto& banner = Qel::ADS::Core::BaseBannerLifecycle::Install<SmallBannerLifecycle>();
    for (const auto& c : cases) {
        EXPECT_EQ(banner.IsVisibleOnScene(c.scene), c.visible) << c.scene;
        EXPECT_EQ(banner.GetPositionOnScene(c.scene), c.position) << c.scene;
    }
    // This plain TEST has no fixture to tear things down, so it shuts the world down itself, after
    // the last use of the banner reference.
    Engine::World::Shutdown();
}

class RateMeOfferTest : public FrameworkTest {};

TEST_F(RateMeOfferTest, OnlyTheFirstAndTheThirdAllowedOccasionOfARunAskForTheDialog)
{
    RateMeOffer offer;
    EXPECT_EQ(offer.priority(), 50);
    EXPECT_EQ(offer.OfferScene(), "RateMeScene");
    EXPECT_FLOAT_EQ(offer.Interval("Ravavevovo"), 65);

    // Occasions the general rule refuses do not count.
    EXPECT_FALSE(offer.CanBeShown("Reception"));
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(offer.CanBeShown("Ravavevovo"));
    // Had the two refusals counted, the first allowed occasion below would be the third, and the
    // run of answers would shift.
    EXPECT_EQ(offer.rate_us_counter, 0);
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalArea);

    std::vector<bool> answers;
    answers.reserve(6);
    // The counter rises on each allowed occasion, even when the answer is no: counts 1 and 3 give
    // true, while 2, 4, 5 and 6 give false.
    for (int i = 0; i < 6; ++i) answers.push_back(offer.CanBeShown("Ravavevovo"));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(offer.rate_us_counter, 6);
}

class BackKeyTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        for (auto name : {"MainMenu", "Reception", "Puzzle"})
            WriteContent(std::string("Scenes/") + name + ".xml",
                         "<scene><object name=\"In" + std::string(name) + "\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nMainMenu\nReception\nPuzzle\n");
        // The short transition keeps the number of frames per scene change far below the cap in
        // RunUntilFree.
        WriteContent("ProjectSettings.json", R"({"first_scene_name": "MainMenu", "transition_duration": 0.1})");
        Engine::SceneManager::LoadScene("MainMenu");
        Frames(3);
    }
    void TearDown() override
    {
        // Key state belongs to Engine::Input and not to the fixture, so it is cleared here to keep
        // a press out of the next test.
        Engine::Input::Reset();
        FrameworkTest::TearDown();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().Name(); }
    static void Open(Scenes scene)
    {
        // This call only starts the change; the new scene is active once the loader is free again.
        SceneLoader::SwitchToScene(scene);
        RunUntilFree();
    }
    static void RunUntilFree()
    {
        // If the loader is still busy after 600 frames the loop gives up, and the caller's check
        // of the active scene or its settings has to catch it.
        for (int i = 0; i < 600 && SceneLoader::IsLoadingLevel(); ++i) Frames(1);
    }
    static void Press(SDL_Keycode key)
    {
        // Press and release each get their own BeginFrame and frame, so scripts can see the key go
        // down in one frame and up in the next. The event has to go in before the frame that
        // should react to it.
        for (auto type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            Engine::Input::HandleEvent(e);
            Engine::Input::BeginFrame();
            Frames(1);
        }
    }
};

TEST_F(BackKeyTest, EscapeOpensTheNamedSceneOrElseTheMemberAndOnlyWhileEnabled)
{
    Open(Scenes::Reception);
    auto& back = Engine::GameObject::Create("Back").AddComponent<SwitchBackToScene>();
    back.target_scene = Scenes::Puzzle;
    // Gives the new component a frame to start before it has to notice a key.
    Frames(1);
    Press(SDLK_SPACE);
    // Another key must not start a transition, so the loader is still free.
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    Press(SDLK_ESCAPE);
    RunUntilFree();
    EXPECT_EQ(Active(), "Puzzle");

    // The first component belonged to Reception and went with it, so Puzzle needs its own. This
    // reference in turn is good only until the next scene change.
    auto& named = Engine::GameObject::Create("Back").AddComponent<SwitchBackToScene>();
    // With both targets set the name wins: the back key leads to MainMenu, not to Reception. The
    // first component had no name, so its member Puzzle was used.
    named.sceneName = "MainMenu";
    named.target_scene = Scenes::Reception;
    Frames(1);
    named.SetEnabled(false);
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    named.SetEnabled(true);
    // SDL reports the Android back button as this key, and it must work just like Escape.
    Press(SDLK_AC_BACK);
    RunUntilFree();
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, ""));
}

TEST_F(BackKeyTest, TheScreenMayDimOnlyOutsideTheGameScenes)
{
    Open(Scenes::Reception);
    EXPECT_EQ(Engine::Device::ScreenSleep(), Engine::SleepTimeout::Never);
    Open(Scenes::MainMenu);
    EXPECT_EQ(Engine::Device::ScreenSleep(), Engine::SleepTimeout::OneMinute) << "the rule lets it dim after a minute";
    // Going back into a game scene shows that the timeout is set anew at each change and that the
    // menu's value does not stick.
    Open(Scenes::Puzzle);
    EXPECT_EQ(Engine::Device::ScreenSleep(), Engine::SleepTimeout::Never);
}

class FacadeAdsTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        WriteContent("Scenes/Reception.xml", "<scene><object name=\"InReception\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nReception\n");
        WriteContent("ProjectSettings.json", R"({"first_scene_name": "Reception", "transition_duration": 0.1})");
        // One scene is enough, since the transitions in this fixture are simulated and never leave
        // it.
        Engine::SceneManager::LoadScene("Reception");
        Frames(3);
    }
};

TEST_F(FacadeAdsTest, ACoveredPauseShowsAReadyInterstitialOnlyWhenAskedAndTheBannerObeysTheScene)
{
    Built();
    Qel::ADS::Core::BaseBannerLifecycle::Install<SmallBannerLifecycle>();
    auto* view = Ads::AdsManager::bannerView();
    ASSERT_NE(view, nullptr);
    // A fade of no duration darkens and clears at once, as a scene change does.
    Qel::ServiceFade::FadeScreen(1.f, 0.f, nullptr);
    Qel::ServiceFade::FadeScreen(0.f, 0.f, nullptr);
    // The fade has made the installed lifecycle apply its rule for Reception: visible, at
    // BottomCenter.
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Position(), BannerPosition::BottomCenter);

    // No visibility is given, so the banner stays shown and only moves.
    SceneLoader::OverrideBannerSettings(std::nullopt, BannerPosition::TopRight);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Position(), BannerPosition::TopRight);
    SceneLoader::OverrideBannerSettings(false, BannerPosition::TopLeft);
    EXPECT_FALSE(view->IsActive());
    SceneLoader::OverrideBannerSettings(true, BannerPosition::BottomLeft);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Position(), BannerPosition::BottomLeft);

    int obscured = 0;
    // The action captures the counter by reference, so the transition has to run to its end before
    // the test returns.
    SceneLoader::SimulateTransition([&obscured] { ++obscured; }, false);
    for (int i = 0; i < 600 && SceneLoader::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_EQ(obscured, 1);
    // With false as the second argument no advert comes up, and the action still runs exactly
    // once.
    EXPECT_EQ(Engine::Device::Phone()->Ads().ActiveCard(), nullptr);

    // Without a ready advert the wait below would run out and the later checks would fail for a
    // misleading reason, so the test stops here instead.
    ASSERT_TRUE(Ads::AdsManager::IsAdReady(Engine::AdKind::Interstitial));
    SceneLoader::SimulateTransition([&obscured] { ++obscured; }, true);
    for (int i = 0; i < 120 && !Engine::Device::Phone()->Ads().ActiveCard(); ++i) Frames(1);
    // The pause waits for the advert; its action runs as the screen clears again.
    Frames(30);
    // The card has been open for 30 more frames, yet the transition is unfinished and the count is
    // still 1 from the first one.
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    EXPECT_EQ(obscured, 1);
    // Closing the card lets the transition go on, and its action brings the count to 2.
    CloseCard();
    for (int i = 0; i < 600 && SceneLoader::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    EXPECT_EQ(obscured, 2);
    // A simulated transition darkens and clears the screen but loads nothing, so the scene is the
    // same as before.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Reception");
}
