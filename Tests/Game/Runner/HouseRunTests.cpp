// The house run: the cart's lanes and shoves, its reactions to each hit, the spawner's cycles and
// its pools, the steering by buttons, road taps and swipes, and the end of the ride.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Animation/Tween.h"
#include "Game/Scripts/Activities/Runner/ARunnerHousePersController.h"
#include "Game/Scripts/Activities/Runner/AnimatedObstacleController.h"
#include "Game/Scripts/Activities/Runner/CartGroupControllerHouse.h"
#include "Game/Scripts/Activities/Runner/HouseObstaclesController.h"
#include "Game/Scripts/Activities/Runner/InputController.h"
#include "Game/Scripts/Activities/Runner/LeavesObstacleController.h"
#include "Game/Scripts/Activities/Runner/PuddleObstacleController.h"
#include "Game/Scripts/Activities/Runner/RunnerHouseController.h"
#include "Game/Scripts/Activities/Runner/RunnerObstacleKinds.h"
#include "Game/Scripts/Activities/Runner/ScreenLeftPlacement.h"
#include "Game/Scripts/Activities/Runner/StonesObstacleController.h"
#include "Game/Scripts/Activities/Runner/WalkerObstacleControllers.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Pool/PoolSetup.h"
#include "Tests/Game/Runner/RunnerTestFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Plays the house run piece by piece, from a single cart up to a whole ride with input.
// HouseRunTest makes the cart and its obstacles and passes hits to the cart directly. SpawnerTest
// adds pools and a spawner and follows its timetable second by second, and SteeringTest adds the
// road, the buttons and the input reader and sends mouse events. The cart has to be made before it
// is hit or steered, and the pools before the spawner starts. Lanes are numbered 0 to 2 from the
// bottom, at heights -3.5, -2.5 and -1.5.
class HouseRunTest : public RunnerTest {
protected:
    // The callback fills in the rider while the cart is being made. Without a rider it leaves the
    // cart's patient unset, which is the case that the logged fault is about.
    CartGroupControllerHouse& Cart(bool withRider = true)
    {
        cart = &MakeCart<CartGroupControllerHouse>([withRider](GameObject& object, CartGroupControllerHouse& made) {
            if (!withRider) return;
            auto& rider = GameObject::Create("Bexo", &object);
            auto& bexo = rider.AddComponent<BexoRunnerController>();
            bexo.animator = &Figure(rider);
            made.SetPersOnTelega(&bexo);
        });
        return *cart;
    }
    // Whatever the tag, the object gets the same table controller, so the cart can tell these
    // things apart by tag and name alone.
    GameObject& Thing(const std::string& tag)
    {
        auto& object = GameObject::Create(tag);
        object.SetTag(tag);
        Figure(object);
        Box(object);
        object.AddComponent<TableObstacleController>();
        Frames(1);
        return object;
    }
    // Calls the trigger handler itself, so no overlap or physics step is needed. Cart() must have
    // run, and the thing needs a box collider.
    void Hit(GameObject& thing) { cart->OnTriggerEnter2D(*thing.GetComponent<Engine::BoxCollider2D>()); }

    CartGroupControllerHouse* cart = nullptr;
};

TEST_F(HouseRunTest, TheCartKeepsToThreeLanesAndAShoveAtAnEdgeGoesInwards)
{
    auto& c = Cart();
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
    EXPECT_EQ(Now(c.blusette), "run_telega_blusette_1");
    c.LineControll(true);
    // The cart starts on lane 1, so the first call takes it to lane 2 and this one must change
    // nothing.
    c.LineControll(true);
    RunFor(0.3f);
    EXPECT_EQ(c.CurrentLine, 2);
    EXPECT_NEAR(c.gameObject().Position().y, -1.5f, 1e-3f);
    EXPECT_EQ(Now(c.telega), "run_telega_1");
    EXPECT_EQ(c.telega->sortingLayerName, "Line_2") << "the lane's layer reaches every skeleton on the cart";
    c.LineControll(true);
    EXPECT_EQ(c.CurrentLine, 2) << "no lane above the top one";
    // Repeated so that a shove whose direction was left to chance would be caught. From lane 2 it
    // must end on lane 1 each time, and the steer up restores the edge.
    for (int i = 0; i < 5; ++i) {
        c.AutoChangeLine();
        EXPECT_EQ(c.CurrentLine, 1);
        c.LineControll(true);
    }
    c.LineControll(false);
    c.LineControll(false);
    // The lanes go 2, 1, 0 and then stay at 0, so the third call tests the lower limit.
    c.LineControll(false);
    EXPECT_EQ(c.CurrentLine, 0);
    c.AutoChangeLine();
    EXPECT_EQ(c.CurrentLine, 1);
    c.Stop();
    c.LineControll(true);
    EXPECT_EQ(c.CurrentLine, 1) << "a stopped cart no longer steers";
}

TEST_F(HouseRunTest, EachHitHasItsOwnReactionAndANewHitCutsTheLastShort)
{
    auto& c = Cart();
    auto& rider = *c.persOnTelega;
    auto& table = Thing("ObstacleTable");
    Hit(table);
    EXPECT_EQ(table.GetComponent<Engine::SkeletonAnimation>()->CurrentName(), "table_telega_6");
    EXPECT_EQ(Now(c.tibbo), "run_telega_6_tibbo");
    EXPECT_EQ(Now(c.wendle), "run_telega_6_wendel");
    EXPECT_EQ(Now(c.blusette), "run_telega_blusette_6");
    EXPECT_EQ(rider.track->Name(), "run_telega_6_bexo");
    // Long enough for the first part of the reaction to end. Wendle goes on to a second part while
    // the others return to their riding loop.
    RunFor(0.55f);
    EXPECT_EQ(Now(c.wendle), "run_telega_7_wendel") << "Wendle gets up from under the table";
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
    EXPECT_EQ(rider.track->Name(), "run_telega_1_bexo");

    // The pail lands on Tibbo's head; the table's second part never comes back.
    auto& pail = Thing("ObstacleVedro");
    Hit(pail);
    EXPECT_EQ(Now(c.wendle), "run_telega_7_wendel");
    EXPECT_EQ(Now(c.tibbo), "run_telega_7_tibbo");
    EXPECT_EQ(rider.track->Name(), "run_telega_7_bexo");
    // Tibbo's reaction has three parts. After the pail's hit he is seen in clip 7, at 0.55 s in
    // clip 8, at 1.05 s in clip 9 and at 1.55 s back in his loop.
    RunFor(0.55f);
    EXPECT_EQ(Now(c.tibbo), "run_telega_8_tibbo");
    EXPECT_EQ(Now(c.wendle), "run_telega_1_wendel");
    RunFor(0.5f);
    EXPECT_EQ(Now(c.tibbo), "run_telega_9_tibbo");
    RunFor(0.5f);
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
    EXPECT_EQ(Now(c.blusette), "run_telega_blusette_7") << "Blusette holds her last pose";

    // A walker shoves the cart off its lane; a tag of nothing sets all back on their loops.
    auto& walker = Thing("ObstacleChar");
    Hit(walker);
    EXPECT_EQ(rider.track->Name(), "run_telega_2_bexo");
    // The cart was on the middle lane, from where a shove may go up or down, so the test asks just
    // that it has moved.
    EXPECT_NE(c.CurrentLine, 1);
    auto& stranger = Thing("Untagged");
    Hit(stranger);
    EXPECT_EQ(Now(c.blusette), "run_telega_blusette_1");
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
}

TEST_F(HouseRunTest, HitsPlayOnWithoutARiderAndTheFaultIsLoggedOnce)
{
    auto& c = Cart(false);
    auto& box = Thing("ObstacleBoxToy");
    Hit(box);
    // The second hit meets the same missing rider again, and this must not write the error a
    // second time.
    Hit(box);
    EXPECT_EQ(Now(c.tibbo), "run_telega_5_tibbo");
    RunFor(0.6f);
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
    int faults = 0;
    // Counts the lines that hold this text instead of all errors, so another error does not
    // disturb the result.
    for (auto& line : LinesAt(Engine::LogLevel::Error))
        faults += line.find("no patient rides the cart") != std::string::npos;
    EXPECT_EQ(faults, 1);
}

// Adds the pools and the spawner. Pools() goes before Spawner(), because the spawner looks its
// obstacles up by name.
class SpawnerTest : public HouseRunTest {
protected:
    // One template a kind, with the walkers showing patients 0 to 3 and Hollin.
    void Pools(const std::string& renamed = "")
    {
        auto& setupObject = GameObject::Create("Pools");
        // Kept inactive until the template list is full, so the setup finds all the kinds when it
        // starts.
        setupObject.SetActive(false);
        auto& setup = setupObject.AddComponent<PoolSetup>();
        for (const auto& member : Qel::EnumMembers<RunnerHouseObstacles>::list) {
            // The object takes the name of its enum member, and that name links a kind to its
            // pool. The kind given as renamed gets "Old" added and can then not be found.
            std::string name(member.name);
            auto& object = GameObject::Create(name == renamed ? name + "Old" : name);
            object.SetActive(false);
            Box(object);
            int kind = static_cast<int>(member.value);
            // Kinds 0 to 4 are walkers. Kind 0 shows index 0, kind 1 shows 9, and kinds 2, 3 and 4
            // show 1, 2 and 3. The rest get a standing obstacle's controller.
            if (kind <= 4) {
                auto& walker = object.AddComponent<BexoObstacleController>();
                walker.index = kind == 1 ? 9 : (kind == 0 ? 0 : kind - 1);
            } else {
                object.AddComponent<StonesObstacleController>();
            }
            setup.templates.emplace_back(&object.AddComponent<PoolObject>());
        }
        setupObject.SetActive(true);
    }
    HouseObstaclesController& Spawner()
    {
        layer = &GameObject::Create("Obstacles");
        auto& spawner = GameObject::Create("Spawner").AddComponent<HouseObstaclesController>();
        spawner.lineCoordinates = {-3.5f, -2.5f, -1.5f};
        spawner.obstaclesParent = layer;
        // One frame lets the component start before OnStart is called by hand to set off the
        // spawning.
        Frames(1);
        spawner.OnStart();
        return spawner;
    }
    GameObject* layer = nullptr;
};

TEST_F(SpawnerTest, EachKindComesOnceACycleOnItsLanesAndTheRiderNeverMeetsHimself)
{
    Pools();
    // Makes patient 0 the rider, which is why the obstacle of that same patient must stay hidden
    // in this test.
    state->targetCharacterIndex = 0;
    auto& spawner = Spawner();
    EXPECT_EQ(spawner.poolsCount, 11);
    std::set<int> seen;
    int shown = 0;
    // The first obstacle comes at 2 s. The extra 0.05 s keeps each look just after a spawn, as the
    // loop then moves on by the 5 s between two of them.
    RunFor(2.05f);
    for (int turn = 0; turn < 11; ++turn) {
        // The list of used kinds grows by one a turn and keeps a kind from coming twice in a
        // cycle.
        ASSERT_EQ(spawner.indexesUsedObstacles.size(), static_cast<std::size_t>(turn + 1));
        int kind = spawner.randIndex;
        seen.insert(kind);
        auto* obstacle = spawner.targetObstacle.Get();
        ASSERT_TRUE(obstacle);
        auto k = static_cast<RunnerHouseObstacles>(kind);
        EXPECT_EQ(obstacle->Name(), Qel::EnumName(k));
        if (k == RunnerHouseObstacles::ObstacleBexo) {
            EXPECT_FALSE(obstacle->ActiveSelf()) << "the patient on the cart is not also on the road";
        } else {
            ++shown;
            EXPECT_TRUE(obstacle->ActiveSelf());
            EXPECT_EQ(obstacle->Parent(), layer);
            // Walkers set off at once; the rest stand where they were put.
            EXPECT_NEAR(obstacle->Position().x, 9.6f + 5, kind <= 4 ? 0.3f : 1e-3f);
            if (k == RunnerHouseObstacles::ObstacleTable || k == RunnerHouseObstacles::ObstacleVedro ||
                k == RunnerHouseObstacles::ObstacleHalat) {
                // The lowest lane lies at exactly -3.5, so the strict comparison rules it out and
                // allows the two others.
                EXPECT_GT(obstacle->Position().y, -3.5f) << "never on the lowest lane";
            }
        }
        RunFor(5);
    }
    // Eleven different kinds in eleven turns leave no room for a repeat.
    EXPECT_EQ(seen.size(), 11u);
    // One fewer than the kinds, as the rider's own turn is used up without showing anything.
    EXPECT_EQ(shown, 10);
    EXPECT_TRUE(spawner.indexesUsedObstacles.empty()) << "the next cycle starts afresh";
    // The last spawn was at 52 s and the list was empty at 57.05 s. This brings the time to 59.1
    // s, just past the next spawn at 59 s.
    RunFor(2.05f);
    EXPECT_EQ(spawner.indexesUsedObstacles.size(), 1u) << "7 s between cycles";
    spawner.OnStop();
    // Longer than the 5 s and 7 s gaps, so a spawner that was still running would have added to
    // the list.
    RunFor(10);
    EXPECT_EQ(spawner.indexesUsedObstacles.size(), 1u);
}

TEST_F(SpawnerTest, ThePoolsStayFlatAfterTheFirstCycleAndAMissingPoolIsSkipped)
{
    // The pool for this one kind gets another name, so the spawner meets a missing pool in each
    // cycle.
    Pools("ObstacleBox");
    auto& spawner = Spawner();
    // The obstacle layer scrolls left as the house does, so obstacles leave the screen and retire.
    Engine::Tween::MoveX(*layer, -20000, 10000).SetEase(Engine::Ease::Linear);
    // One cycle takes 5 * 11 + 2 = 57 s after the first 2 s. The layer moves 2 units a second, so
    // the last 15 s carry an obstacle 30 units, more than the 24.2 from its start at 14.6 to the
    // left edge at -9.6.
    RunFor(2 + 5 * 11 + 2 + 15);
    std::size_t afterFirst = Copies();
    // Two whole cycles, so both counts are taken at the same point of a cycle. Obstacles that were
    // not reused would raise the second one.
    RunFor(2 * (5 * 11 + 2));
    EXPECT_EQ(Copies(), afterFirst);
    EXPECT_LE(afterFirst, 13u);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "no pool named ObstacleBox"));
    EXPECT_GE(spawner.indexesUsedObstacles.size(), 1u) << "the spawner went on";
}

// Adds what a player steers with. Run() builds the whole ride and sets the pointers below, which
// are null before it.
class SteeringTest : public HouseRunTest {
protected:
    RunnerHouseController& Run(bool swipe, int levelTime = 45)
    {
        auto& c = Cart();
        reader = &GameObject::Create("Input").AddComponent<InputController>();
        reader->IsSwipe = swipe;
        road = &GameObject::Create("Road");
        road->SetTag("Road");
        // Centred at -2.5 and 4 high, the road takes taps from -4.5 to -0.5. Its width of 40
        // reaches past both sides of the screen.
        Box(*road, 1).size = {40, 4};
        road->SetPosition({0, -2.5f, 0});
        road->AddComponent<ScreenLeftPlacement>().distance = 14;
        buttons = &GameObject::Create("Buttons");
        auto& object = GameObject::Create("Run");
        // The run is switched on last, after the cart, the road, the buttons and the level time
        // are set, as it would otherwise start without them.
        object.SetActive(false);
        auto& run = object.AddComponent<RunnerHouseController>();
        run.cartGroupController = &c;
        run.roadCollider = road->GetComponent<Engine::BoxCollider2D>();
        run.upDownButtons = buttons;
        run.levelTime = levelTime;
        object.SetActive(true);
        Frames(1);
        return run;
    }
    // A tap at a world point (the camera is at the origin, 100 px a unit at 720 px... of 10.8 units).
    static void TapAt(float worldX, float worldY)
    {
        // The 720 px of height show 10.8 units, so a unit is about 66.7 px. Screen y grows
        // downwards, hence the minus: the point (2, -1.2) becomes about (773, 440).
        float k = 720 / 10.8f;
        float x = 640 + worldX * k, y = 360 - worldY * k;
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        // Press and release fall in separate frames, so the input code sees the button held once
        // before it goes up.
        InputFrames(1);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        InputFrames(1);
    }
    InputController* reader = nullptr;
    GameObject* road = nullptr;
    GameObject* buttons = nullptr;
};

TEST_F(SteeringTest, ButtonsAndRoadTapsSteerAndTapsNearTheCartOrOffTheRoadDoNot)
{
    auto& run = Run(false);
    EXPECT_NEAR(road->Position().x, -9.6f + 14, 1e-3f) << "the road stands from the left edge";
    run.UpButton();
    EXPECT_EQ(cart->CurrentLine, 2);
    EXPECT_TRUE(run.buttonsPlayed);
    run.DownButton();
    EXPECT_EQ(cart->CurrentLine, 1);
    // Taps are judged against the cart's height, so it must first have settled on lane 1 at -2.5.
    RunFor(0.3f);

    TapAt(2, -2.2f);  // within 0.5 of the cart's height
    EXPECT_EQ(cart->CurrentLine, 1);
    EXPECT_FALSE(run.roadPlayed);
    // Far enough from the cart to count as a steer down, so the road's limit alone has to reject
    // it.
    TapAt(2, -5.2f);  // below the road's lowest tap
    EXPECT_EQ(cart->CurrentLine, 1);
    // The cart is at -2.5 and the tap 1.3 above it, so it steers up one lane.
    TapAt(2, -1.2f);
    EXPECT_EQ(cart->CurrentLine, 2);
    EXPECT_TRUE(run.roadPlayed);
    // The cart needs to reach -1.5 before the next tap, which lies below it and steers down.
    RunFor(0.3f);
    TapAt(2, -3.8f);
    EXPECT_EQ(cart->CurrentLine, 1);
    TapAt(2, 3);  // above the road: nothing there is tagged "Road"
    EXPECT_EQ(cart->CurrentLine, 1);
}

// The window may change its shape during the run: the road keeps its place from the left edge as
// the back wall does, or a narrower window would push the wall into the road.
TEST_F(SteeringTest, TheRoadKeepsToTheLeftEdgeWhenTheWindowChangesItsShape)
{
    Run(false);
    auto& wall = GameObject::Create("BackWall");
    wall.AddComponent<ScreenLeftPlacement>().distance = 1.2f;
    for (auto [width, height] : {std::pair{2560, 1080}, {1280, 720}, {800, 600}}) {
        Engine::Screen::SetSize(width, height);
        Frames(1);
        // The view is 5.4 units high on each side of the middle, and its width follows the
        // window's shape. At 800 x 600 the left edge is at -7.2 and the road stands at 6.8.
        float left = -5.4f * static_cast<float>(width) / static_cast<float>(height);
        EXPECT_NEAR(road->Position().x, left + 14, 1e-3f) << width << "x" << height;
        // The gap between wall and road must be 12.8 at any of these shapes, since both are
        // measured from the same edge.
        EXPECT_NEAR(road->Position().x - wall.Position().x, 14 - 1.2f, 1e-3f) << width << "x" << height;
    }
}

TEST_F(SteeringTest, ASwipeChangesOneLaneHoweverLongAndRoadTapsWaitForTheSwipeReader)
{
    Run(true);
    // The threshold is 0.15 of the 720 px height, which is 108 px.
    EXPECT_NEAR(reader->dragDistance, 108, 1e-3f);
    TapAt(2, -1.2f);
    EXPECT_EQ(cart->CurrentLine, 1) << "with swipes on, road taps do nothing";

    // Exactly 0.15 of the screen's height is not yet a swipe.
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 500);
    InputFrames(1);
    // From 500 to 392 is exactly 108 px, and the movement has to exceed the threshold to count.
    Mouse(SDL_MOUSEMOTION, 640, 392);
    InputFrames(2);
    EXPECT_EQ(cart->CurrentLine, 1);
    // Onwards over several thresholds: one lane.
    for (float y = 380; y > 20; y -= 40) {
        // The finger goes on to 60, which is 440 px from where it went down and more than four
        // thresholds. It stays down throughout, so this is still one swipe.
        Mouse(SDL_MOUSEMOTION, 640, y);
        InputFrames(1);
    }
    EXPECT_EQ(cart->CurrentLine, 2);
    Mouse(SDL_MOUSEBUTTONUP, 640, 20);
    InputFrames(1);
    // Lifting the finger clears the swipe, without which the next one could not be read as new.
    EXPECT_EQ(InputController::SwipeState(), SwipeStates::None);

    Mouse(SDL_MOUSEBUTTONDOWN, 640, 100);
    InputFrames(1);
    // A jump of 500 px in one event, held for three frames, moves the cart down one lane and not
    // one for each frame.
    Mouse(SDL_MOUSEMOTION, 640, 600);
    InputFrames(3);
    Mouse(SDL_MOUSEBUTTONUP, 640, 600);
    InputFrames(1);
    EXPECT_EQ(cart->CurrentLine, 1);
}

TEST_F(SteeringTest, AtTheEndTheCartLeavesRightAndNothingSteersIt)
{
    auto& run = Run(false, 3);
    int finished = 0;
    // Counts the calls, so an end that was announced again on later frames would show.
    RunnerHouseController::finish.Add(nullptr, [&finished] { ++finished; });
    RunFor(2.9f);
    EXPECT_FALSE(run.Finished());
    // The two waits add up to 3.1 s and so enclose the level time of 3 s.
    RunFor(0.2f);
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cart->Stopped());
    EXPECT_FALSE(buttons->ActiveSelf());
    EXPECT_FALSE(road->ActiveSelf());
    // Calls the handler directly although the buttons are hidden, so the lane below stays the same
    // because the stopped cart refuses to steer.
    run.UpButton();
    EXPECT_EQ(cart->CurrentLine, 1);
    RunFor(1.9f);
    // Half the screen's width is 5.4 * 16 / 9 = 9.6 units, so the cart ends about 5 units beyond
    // the right edge, out of sight, 2 s after the finish.
    EXPECT_NEAR(cart->gameObject().Position().x, 9.6f + 5, 0.3f);
}

}  // namespace
