// The player on a small scene of its own: it taps what the hint finger points at, fails with a
// clear line when the finger points at nothing, takes the route's choice over the hint, and gives
// up when nothing happens; on a phone it closes adverts by their button and fails when it would
// have to touch under a banner; and the route files it reads.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Tests/Framework/FrameworkFixture.h"
#include "Tools/Playtest/Player.h"
#include "Tools/Playtest/Route.h"
#include "Tools/Playtest/Sight.h"
#include "Tools/Playtest/Touch.h"

namespace {

// Three buttons on a canvas (C just left of B), each switching off its own marker; the hint host waits half a second.
constexpr const char* scene = R"xml(<scene>
  <object name="Main Camera" tag="MainCamera" position="0 0 -10"><Camera orthographicSize="5.4"/><Physics2DRaycaster/></object>
  <object name="Parcel" position="-4 -3 0">
    <BoxCollider2D size="1.5 1.5"/>
    <DragNDrop2D m_BackToDefaultPosition="false"/>
  </object>
  <object name="Standing" position="4 -3 0"><BoxCollider2D size="1 2" offset="0 1.2"/></object>
  <object name="Hints"><FingerHintController time="0.5"/></object>
  <object name="MarkerA" id="a"/>
  <object name="MarkerB" id="b"/>
  <object name="MarkerC" id="c"/>
  <object name="Canvas">
    <Canvas sortingOrder="10"/>
    <CanvasScaler referenceResolution="1280 720" screenMatchMode="MatchWidthOrHeight" matchWidthOrHeight="1"/>
    <GraphicRaycaster/>
    <object name="ButtonA">
      <RectTransform anchorMin="0.25 0.5" anchorMax="0.25 0.5" sizeDelta="160 160"/>
      <Image/>
      <Button onClick="#a:GameObject.SetActive(false)"/>
      <object name="Glow" active="false"><RectTransform sizeDelta="200 200"/></object>
    </object>
    <object name="Bar">
      <RectTransform anchorMin="0.5 1" anchorMax="0.5 1" anchoredPosition="0 -40" sizeDelta="400 30"/>
      <Image type="Filled" fillMethod="Horizontal" fillAmount="0" raycastTarget="false"/>
    </object>
    <object name="ButtonB">
      <RectTransform anchorMin="0.75 0.5" anchorMax="0.75 0.5" sizeDelta="160 160"/>
      <Image/>
      <Button onClick="#b:GameObject.SetActive(false)"/>
    </object>
    <object name="ButtonC">
      <RectTransform anchorMin="0.75 0.5" anchorMax="0.75 0.5" anchoredPosition="-170 0" sizeDelta="160 160"/>
      <Image/>
      <Button onClick="#c:GameObject.SetActive(false)"/>
    </object>
  </object>
</scene>)xml";

// Each test gets a freshly loaded scene, points the hint finger somewhere or writes a route, and
// lets Play run the player against it. What the player did is read from the markers, the parcel or
// its failure text.
class PlayerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // The same size as the canvas's reference resolution, so one canvas unit is one pixel:
        // ButtonA is centred at x = 320, ButtonB at 960 and ButtonC at 790. The camera shows 10.8
        // world units over the height, about 67 pixels to a unit.
        Engine::Screen::SetSize(1280, 720);
        Engine::Resources::SetRoots({root / "content", ACORN_TEST_BAKED_CONTENT, ACORN_TEST_SOURCE_CONTENT});
        // The scene has to be on disk under the first root before LoadScene asks for it by name.
        WriteContent("Scenes/PlayerTest.xml", scene);
        Engine::SceneManager::LoadScene("PlayerTest");
        Frames(2);
        markerA = Engine::GameObject::FindByName("MarkerA");
        markerB = Engine::GameObject::FindByName("MarkerB");
        host = Game::FingerHintController::Instance();
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override
    {
        // A run can end in the middle of a touch. The finger is lifted while SDL's events are
        // still up, so that the next test does not begin with it down.
        Playtest::Touch::Up();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        FrameworkTest::TearDown();
    }

    // Plays as the program does: the player touches, the frame reads the touches and runs.
    bool Play(Playtest::Player& player, float seconds)
    {
        // Sixty frames make a second, so Play(player, 3) runs at most 180 of them.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // False means the player gave up, and Failure() then says why; the frame it gave up in
            // is not run. True only means that the time passed without a failure, so each test
            // still checks what was touched.
            if (!player.Advance(1.f / 60)) return false;
            // The input's new frame opens before the queued events are handed to it, and the world
            // steps last, so the scripts see a touch in the same frame in which the player made
            // it.
            Engine::Input::BeginFrame();
            for (SDL_Event e; SDL_PollEvent(&e);) Engine::Input::HandleEvent(e);
            Engine::World::Step(1.f / 60, false);
        }
        return true;
    }
    // For objects known to be in the scene and active: the result of the search is dereferenced
    // without a check.
    static Engine::GameObject& Object(const char* name) { return *Engine::GameObject::FindByName(name); }
    // Gives the button's place in the coordinates the hint is started with, the same world units
    // as the parcel's position. The object needs a RectTransform.
    static Engine::Vec3 PlaceOf(const char* button)
    {
        return Object(button).GetComponent<Engine::UI::RectTransform>()->CameraPosition();
    }

    Game::FingerHintController* host = nullptr;
    // Found while active: a marker switched off is found no more by name.
    Engine::GameObject* markerA = nullptr;
    Engine::GameObject* markerB = nullptr;
    // Empty unless a test parses rules into it, which leaves the player with only what it sees in
    // the scene.
    Playtest::Route route;
};

TEST_F(PlayerTest, TapsWhatTheFingerPointsAt)
{
    host->StartTap(PlaceOf("ButtonB"), 1);
    // The second argument is the player's patience in seconds. Thirty is longer than any run made
    // with it in these tests, so a failure in them is never mere waiting.
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    EXPECT_FALSE(markerB->ActiveSelf()) << "the button under the finger was tapped";
    EXPECT_TRUE(markerA->ActiveSelf()) << "and nothing else";
}

// ButtonC's centre is 170 pixels left of ButtonB's and both are 160 wide, which leaves a gap of 10
// between them. A slip from B therefore has a near neighbour to land on, and C's marker shows that
// it did.
TEST_F(PlayerTest, ASlipTapsTheButtonBesideTheFingerAndThenFollowsItAgain)
{
    auto* markerC = Engine::GameObject::FindByName("MarkerC");
    // Counted rather than read from B's marker, because the listener must also check the order: by
    // the time B is clicked, C has to have been tapped already.
    int clicksOnB = 0;
    Object("ButtonB").GetComponent<Engine::UI::Button>()->onClick.AddListener([&] {
        // The slip came first.
        EXPECT_FALSE(markerC->ActiveSelf());
        ++clicksOnB;
    });
    host->StartTap(PlaceOf("ButtonB"), 1);
    Playtest::Player player(route, 30);
    // Fingers are numbered from 1 here, so this makes the player miss the first one it sees and no
    // other.
    player.SetMisses({1});
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    EXPECT_FALSE(markerC->ActiveSelf()) << "the first finger is answered beside it";
    EXPECT_GT(clicksOnB, 0) << "and then followed";
    EXPECT_TRUE(markerA->ActiveSelf());
}

// The parcel's m_BackToDefaultPosition is false, so it stays where it is let go and its final
// position tells where the drag ended. The goal (4, -3) lies just below Standing's collider, which
// starts at y = -2.8, so a drag may end on a point with nothing under it.
TEST_F(PlayerTest, DragsWhatTheFingerDragsToWhereItGoes)
{
    Engine::GameObject* parcel = Engine::GameObject::FindByName("Parcel");
    host->StartDragNDrop(parcel->Position(), {4, -3, 0}, 1);
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    // 0.3 units is about 20 pixels, against a drag of 8 units.
    EXPECT_NEAR(parcel->Position().x, 4, 0.3f);
    EXPECT_NEAR(parcel->Position().y, -3, 0.3f);
}

TEST_F(PlayerTest, KeepsTappingWhileTheBarFillsAfterTheFingerHasGone)
{
    // As in the exercises: the first tap takes the finger away, every tap fills the bar a little.
    auto* bar = Engine::GameObject::FindByName("Bar")->GetComponent<Engine::UI::Image>();
    auto* button = Engine::GameObject::FindByName("ButtonB")->GetComponent<Engine::UI::Button>();
    // The hint is stopped at each click, so from the first one on there is no finger to follow and
    // only the moving bar can keep the player tapping. At 0.05 a tap the bar needs about 20 taps,
    // some 4 seconds at five a second, which fits in the 6 played below.
    button->onClick.AddListener([&] {
        host->StopPlay();
        bar->fillAmount = std::min(1.f, bar->fillAmount + 0.05f);
    });
    host->StartTap(PlaceOf("ButtonB"), 1);
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 6)) << player.Failure();
    EXPECT_EQ(bar->fillAmount, 1) << "five taps a second for as long as the bar moves";
    // A full bar moves no more, and the child stops.
    markerA->SetActive(true);
    // These seconds let the tapping die down before anything watches for it. A tap soon after the
    // bar fills is allowed; one after this pause is not.
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    // Added only now, so that marker A, which ButtonB does not otherwise touch, goes off for a
    // late tap and not for the earlier ones.
    button->onClick.AddListener([&] { markerA->SetActive(false); });
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    EXPECT_TRUE(markerA->ActiveSelf()) << "no more taps once the bar stood still";
}

TEST_F(PlayerTest, CirclesRoundAClosedPathAsAHandDoesAndTheDetectorCountsIt)
{
    // The exercises' circling hint: a closed drag path, counter-clockwise on the screen.
    auto& detector = Engine::GameObject::Create("Circles").AddComponent<Game::CircleGestureDetection>();
    int counted = 0;
    Game::CircleGestureDetection::correctMovement.Add(&detector.gameObject(), [&] { ++counted; });
    // A copy, so the centre stays fixed for the angles below even if the drag carries the parcel
    // along.
    Engine::Vec3 centre = Object("Parcel").Position();
    std::vector<Engine::Vec3> path;
    // Nine points for eight sides: the last one repeats the first, at a full turn, and that closes
    // the path. It is an octagon whose corners are 0.6 from the centre.
    for (int i = 0; i <= 8; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 8;
        path.emplace_back(centre.x + 0.6f * std::cos(a), centre.y + 0.6f * std::sin(a), 0);
    }
    host->StartDragPath(path, 1);
    std::vector<Engine::Vec2> drags;
    Engine::Gestures::drag.Add(&detector.gameObject(),
                               [&](const Engine::Gesture& g) { drags.push_back(g.worldPosition); });
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 6)) << player.Failure();
    // Checked with ASSERT because drags[0] is read below. Six seconds give at most 360 moves, one
    // a frame.
    ASSERT_GT(drags.size(), 120u);
    EXPECT_GT(counted, static_cast<int>(drags.size()) * 3 / 4) << "the detector counts nearly every move";

    // Turns, by the angle round the path's centre (counter-clockwise grows it), and their lengths.
    std::vector<int> turnStarts{0};
    // The angle is summed from small steps instead of being read from atan2, which jumps by a
    // whole turn at the left side and could not count turns.
    float angle = 0, last = std::atan2(drags[0].y - centre.y, drags[0].x - centre.x);
    float nearest = 1e9f, farthest = 0;
    for (std::size_t i = 1; i < drags.size(); ++i) {
        float now = std::atan2(drags[i].y - centre.y, drags[i].x - centre.x);
        // Brings the difference into the range from -pi to pi. From 3.1 to -3.1 the plain
        // difference is -6.2, but the finger has moved on by only about 0.08.
        float step = std::remainder(now - last, 2 * std::numbers::pi_v<float>);
        EXPECT_GT(step, -0.05f) << "always onwards, never back, at move " << i;
        angle += step;
        last = now;
        // The number of starts found so far is also the number of the turn to finish next: with
        // one entry the mark is 2 pi, with two it is 4 pi. A step is never more than half a turn,
        // so one move cannot pass two marks.
        if (angle >= 2 * std::numbers::pi_v<float> * static_cast<float>(turnStarts.size()))
            turnStarts.push_back(static_cast<int>(i));
        float reach = std::hypot(drags[i].x - centre.x, drags[i].y - centre.y);
        nearest = std::min(nearest, reach);
        farthest = std::max(farthest, reach);
    }
    // Four starts are three whole turns, the least that the comparisons below are meant to work
    // on. The unfinished turn at the end is not measured.
    ASSERT_GE(turnStarts.size(), 4u);
    std::set<int> lengths;
    for (std::size_t t = 1; t < turnStarts.size(); ++t) {
        int moves = turnStarts[t] - turnStarts[t - 1];
        // One move a frame: one to two turns a second.
        EXPECT_GE(moves, 30) << "turn " << t;
        EXPECT_LE(moves, 60) << "turn " << t;
        // A set keeps equal lengths once, so more than one entry means that at least two turns
        // differed.
        lengths.insert(moves);
    }
    EXPECT_GT(lengths.size(), 1u) << "no two turns alike";
    // Following the octagon exactly would already vary the distance, from 0.6 at the corners to
    // about 0.554 in the middle of a side. That is 0.046, so 0.06 asks for more than the shape
    // gives by itself.
    EXPECT_GT(farthest - nearest, 0.06f) << "wider here and narrower there";
}

// The point is clear of every button and collider in the scene. The bar is close to it, but its
// raycastTarget is false, so it takes no touch.
TEST_F(PlayerTest, AFingerOverNothingFailsWithTheSceneAndThePoint)
{
    host->StartTap({0, 4.5f, 0}, 1);
    Playtest::Player player(route, 30);
    // Five seconds are far less than the patience of 30, so the failure has to come from the
    // finger itself and not from waiting.
    EXPECT_FALSE(Play(player, 5));
    EXPECT_NE(player.Failure().find("in scene \"PlayerTest\""), std::string::npos) << player.Failure();
    EXPECT_NE(player.Failure().find("points at nothing"), std::string::npos) << player.Failure();
    EXPECT_TRUE(markerA->ActiveSelf());
    EXPECT_TRUE(markerB->ActiveSelf());
}

// No hint is started and the route is empty. Eight quiet seconds show that buttons alone do not
// tempt the player and that it may wait without failing; then the glow is the one thing that
// changes.
TEST_F(PlayerTest, WithoutAHintItTapsAButtonThatGlowsAndOnlyThat)
{
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 8)) << player.Failure();
    EXPECT_TRUE(markerA->ActiveSelf()) << "a plain button is left alone";
    // Reached through its parent, because the glow starts inactive and a search by name would not
    // find it.
    Engine::GameObject::FindByName("ButtonA")->Find("Glow")->SetActive(true);
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    EXPECT_FALSE(markerA->ActiveSelf());
    EXPECT_TRUE(markerB->ActiveSelf());
}

// The run lasts 24 frames, less than the half second the hint host waits, so ButtonA's marker can
// only go off through the route's rule.
TEST_F(PlayerTest, TheRoutesChoiceComesBeforeTheHint)
{
    std::string error;
    ASSERT_TRUE(route.Parse("choose PlayerTest ButtonA\n", "choice", error)) << error;
    host->StartTap(PlaceOf("ButtonB"), 1);
    Playtest::Player player(route, 30);
    // Before the hint shows, the child has made its own choice.
    EXPECT_TRUE(Play(player, 0.4f)) << player.Failure();
    EXPECT_FALSE(markerA->ActiveSelf());
    EXPECT_TRUE(markerB->ActiveSelf());
}

TEST_F(PlayerTest, AFigureIsChosenOnItsBodyNotBetweenItsFeet)
{
    // Its place is below its collider, as a figure's is.
    auto* standing = Playtest::FindByName("Standing");
    ASSERT_NE(standing, nullptr) << "a touch at the collider's middle reaches it";
    Engine::Vec2 at = Playtest::TouchPointOf(*standing);
    // The collider's middle: the object stands at y = -3 and the offset lifts the box by 1.2. The
    // box reaches from -2.8 to -0.8, so the object's own position is outside it.
    Engine::Vec2 middle = Playtest::ToScreen({4, -1.8f, 0});
    EXPECT_NEAR(at.x, middle.x, 1e-3f);
    EXPECT_NEAR(at.y, middle.y, 1e-3f);
}

// With a patience of 2 seconds and a run of 4, the player has to stop by itself; running out the
// time would return true and fail the test.
TEST_F(PlayerTest, NothingNewForItsPatienceIsStuck)
{
    Playtest::Player player(route, 2);
    EXPECT_FALSE(Play(player, 4));
    EXPECT_NE(player.Failure().find("stuck in scene \"PlayerTest\": nothing new happened"), std::string::npos)
        << player.Failure();
}

TEST_F(PlayerTest, AChoiceThatIsNotThereIsNamedWhenStuck)
{
    std::string error;
    ASSERT_TRUE(route.Parse("choose PlayerTest Nowhere\n", "choice", error)) << error;
    Playtest::Player player(route, 2);
    EXPECT_FALSE(Play(player, 4));
    // Compared as a whole, since the message has to carry the scene, the name from the route and
    // the patience it was given.
    EXPECT_EQ(player.Failure(),
              "stuck in scene \"PlayerTest\": the route's choice \"Nowhere\" was not there to tap for 2 s");
}

// The same scene on a device of the kind "phone", with an advert manager that has all formats
// switched on. The tests put up adverts through the manager and check that the player deals with
// them around the same hints.
class PhonePlayerTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
        auto builder = Engine::Device::Ads()->DefaultPreset();
        builder->WithFormats(Engine::allAdFormats);
        manager = builder->Initialize();
        ASSERT_NE(manager, nullptr);
    }
    std::shared_ptr<Engine::AdManager> manager;
};

TEST_F(PhonePlayerTest, ClosesTheAdvertByItsButtonBeforeFollowingTheHint)
{
    int clicks = 0, closes = 0;
    manager->clicked.Add(nullptr, [&](Engine::AdKind) { ++clicks; });
    manager->closed.Add(nullptr, [&](Engine::AdKind) { ++closes; });
    // The advert is up before the hint starts, so the player meets both together and has to choose
    // which to deal with first.
    manager->Show(Engine::AdKind::Interstitial);
    host->StartTap(PlaceOf("ButtonB"), 1);
    Playtest::Player player(route, 30);
    EXPECT_TRUE(Play(player, 3)) << player.Failure();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 0) << "the card itself is never touched";
    // The player's own count has to agree with the manager's closed event above.
    EXPECT_EQ(player.AdvertsClosed(), 1);
    EXPECT_FALSE(markerB->ActiveSelf()) << "the hint is followed once the card is gone";
}

TEST_F(PhonePlayerTest, ATouchTheGameWantsUnderTheBannerFails)
{
    auto banner = manager->GetBannerView(Engine::BannerSize::Banner);
    banner->SetPosition(Engine::BannerPosition::BottomCenter);
    banner->SetActive(true);
    // The parcel starts at y = -3, 160 pixels above the bottom edge of the view at -5.4; the goal
    // at -4.9 is only about 33 pixels above it. The touch therefore begins in the open and would
    // have to end under the banner.
    Engine::GameObject* parcel = Engine::GameObject::FindByName("Parcel");
    // From above the banner's strip to the middle of the bottom edge, under it.
    host->StartDragNDrop(parcel->Position(), {0, -4.9f, 0}, 1);
    Playtest::Player player(route, 30);
    EXPECT_FALSE(Play(player, 4));
    EXPECT_NE(player.Failure().find("in scene \"PlayerTest\" the player would have to touch the game under the banner"),
              std::string::npos)
        << player.Failure();

    // The same drag, from where the parcel was left, is clear of a banner on top.
    banner->SetPosition(Engine::BannerPosition::TopCenter);
    // The first player stopped partway, perhaps with the finger still down, and the second drag
    // must begin with a touch of its own.
    Playtest::Touch::Up();
    host->StartDragNDrop(parcel->Position(), {0, -4.9f, 0}, 1);
    Playtest::Player again(route, 30);
    EXPECT_TRUE(Play(again, 4)) << again.Failure();
    EXPECT_NEAR(parcel->Position().y, -4.9f, 0.3f);
}

// Also covers what a route answers when a rule is absent: one arrival, one round, an empty name
// for the opening scene or a choice, and an empty list of next scenes. In a next rule the
// examination stands before the colon and the scene after it.
TEST(Route, ReadsGoalsChoicesAndNextScenes)
{
    Playtest::Route route;
    std::string error;
    ASSERT_TRUE(
        route.Parse("# a comment\ngoal Reception\nchoose MainMenu PlayButton  # the big one\n"
                    "next TestingVision STETHOSCOPE:Stethoscope TEMPERATURE:MeasurementTemperature\n",
                    "r", error))
        << error;
    EXPECT_EQ(route.Goal(), "Reception");
    EXPECT_EQ(route.GoalArrivals(), 1);
    EXPECT_EQ(route.Choice("MainMenu"), "PlayButton");
    EXPECT_EQ(route.Choice("MainMenu", 3), "PlayButton") << "one choice serves every visit";
    EXPECT_EQ(route.Choice("Reception"), "");
    ASSERT_EQ(route.Next("TestingVision").size(), 2u);
    EXPECT_EQ(route.Next("TestingVision")[1].scene, "MeasurementTemperature");
    EXPECT_EQ(route.Next("TestingVision")[1].examination, "TEMPERATURE");
    EXPECT_TRUE(route.Next("Sofa").empty());
    EXPECT_EQ(route.Open(), "");
    EXPECT_EQ(route.Rounds(), 1);

    // A route of its own, so that the goal and choices read above do not mix with these.
    Playtest::Route rounds;
    ASSERT_TRUE(rounds.Parse("open TeaTime\ngoal MeasurementHeight\nrepeat 2\n", "r", error)) << error;
    EXPECT_EQ(rounds.Open(), "TeaTime");
    EXPECT_EQ(rounds.Rounds(), 2);
}

// Visits count from 0, so three names serve visits 0, 1 and 2, and visit 7 gets the third again.
TEST(Route, AGoalCanBeReachedSeveralTimesAndChoicesGoByVisit)
{
    Playtest::Route route;
    std::string error;
    ASSERT_TRUE(route.Parse("goal Reception 5\nlimit 2400\nchoose Reception Bexo Ulmish Mabble\n", "r", error))
        << error;
    EXPECT_EQ(route.GoalArrivals(), 5);
    EXPECT_EQ(route.Limit(), 2400);
    EXPECT_EQ(route.Choice("Reception", 0), "Bexo");
    EXPECT_EQ(route.Choice("Reception", 1), "Ulmish");
    EXPECT_EQ(route.Choice("Reception", 2), "Mabble");
    EXPECT_EQ(route.Choice("Reception", 7), "Mabble") << "the last choice stays";
}

TEST(Route, AGoalCanWaitForALaterVisitAndChoicesGoInTurn)
{
    Playtest::Route route;
    std::string error;
    ASSERT_TRUE(route.Parse("goal Reception 4\nchoose HollinMap RopeBtn BallBtn TrackBtn\n", "r", error)) << error;
    EXPECT_EQ(route.GoalArrivals(), 4);
    EXPECT_EQ(route.Choice("HollinMap", 0), "RopeBtn");
    EXPECT_EQ(route.Choice("HollinMap", 2), "TrackBtn");
    EXPECT_EQ(route.Choice("HollinMap", 7), "TrackBtn") << "the last choice stays";
}

// Each message starts with the name given to Parse and the line, counted from 1 with blank lines
// included: the rule after an empty first line is reported at r:2. Numbers are refused both when
// they are words and when they are 0.
TEST(Route, BadLinesSayWhereAndWhy)
{
    struct Case {
        const char* text;
        const char* message;
    };
    for (auto [text, message] :
         {Case{"goal\n", "r:1: goal takes a scene"}, Case{"\ngoal A B\n", "r:2: \"B\" is no number of arrivals"},
          Case{"goal A 0\n", "r:1: \"0\" is no number of arrivals"},
          Case{"goal A 2 3\n", "r:1: goal takes a scene and how often it is reached"},
          Case{"limit soon\n", "r:1: limit takes a number of seconds"},
          Case{"choose MainMenu\n", "r:1: choose takes a scene and an object"},
          Case{"next Sofa\n", "r:1: next takes a scene and where it leads"},
          Case{"next Sofa :Reception\n", "r:1: \":Reception\" is no EXAMINATION:SCENE"},
          Case{"walk Sofa\n", "r:1: unknown rule \"walk\""}, Case{"open A B\n", "r:1: open takes one scene"},
          Case{"open A\nrepeat 0\n", "r:2: repeat takes a number of rounds, 1 or more"},
          Case{"open A\nrepeat twice\n", "r:2: repeat takes a number of rounds, 1 or more"},
          Case{"goal A\nrepeat 2\n", "r:2: repeat needs an open scene to start each round in"}}) {
        // New for each case, so that no rule or message from the one before can affect the result.
        Playtest::Route route;
        std::string error;
        EXPECT_FALSE(route.Parse(text, "r", error)) << text;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
