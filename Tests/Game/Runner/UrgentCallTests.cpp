// The urgent call: the choice of the patient at home, the street cart's contact table and its
// reactions, the street spawner's cycle and its pools, the end of the ride, and the arrival that
// takes the patient at home to the injections.

#include <gtest/gtest.h>

#include <set>

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Button.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/Activities/Runner/AnimatedObstacleController.h"
#include "Game/Scripts/Activities/Runner/InputController.h"
#include "Game/Scripts/Activities/Runner/PuddleObstacleController.h"
#include "Game/Scripts/Activities/Runner/RunnerObstacleKinds.h"
#include "Game/Scripts/Activities/Runner/StonesObstacleController.h"
#include "Game/Scripts/Activities/Runner/WalkerObstacleControllers.h"
#include "Game/Scripts/Activities/UrgentCall/CartGroupControllerUrgentCall.h"
#include "Game/Scripts/Activities/UrgentCall/ObstaclesController.h"
#include "Game/Scripts/Activities/UrgentCall/PlanController.h"
#include "Game/Scripts/Activities/UrgentCall/PreUrgentCallButtonController.h"
#include "Game/Scripts/Activities/UrgentCall/PreUrgentCallController.h"
#include "Game/Scripts/Activities/UrgentCall/UrgentCallBackController.h"
#include "Game/Scripts/Activities/UrgentCall/UrgentCallController.h"
#include "Game/Scripts/Activities/UrgentCall/UrgentCallFinishController.h"
#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlanBase.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Pool/PoolSetup.h"
#include "Tests/Game/Runner/RunnerTestFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Steps frames for at most `seconds` until a scene change is asked for, and names its target.
std::string NextScene(float seconds)
{
    // The condition is tested before the first step, so a change already asked for is reported
    // without moving time on. The limit is in frames: 3.5 s gives 210.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Qel::SceneLoaderBase::IsLoadingLevel(); ++i)
        Engine::World::Step(1.f / 60, false);
    // An empty name means that no scene was asked for within the time, so comparing with the
    // expected name fails in that case too.
    return Qel::SceneLoaderBase::IsLoadingLevel() ? Qel::SceneLoaderBase::GetTargetSceneName() : "";
}

// An obstacle that only counts what it is told.
class SpyObstacle : public AObstacleController {
    ENGINE_COMPONENT(SpyObstacle, AObstacleController)
public:
    // The two overloads fill separate lists, so a test can tell whether an obstacle was told by
    // tag, as on entering, or was handed the cart itself, as on staying inside.
    void OnOnCollisionReaction(const std::string& tag) override { tags.push_back(tag); }
    void OnOnCollisionReaction(Engine::GameObject& collided) override { touchedBy.push_back(&collided); }
    std::vector<std::string> tags;
    std::vector<Engine::GameObject*> touchedBy;
};

class StreetTest : public RunnerTest {
protected:
    CartGroupControllerUrgentCall& Cart()
    {
        // This must run before Hit, which uses the stored cart. The fill step is empty because the
        // street cart carries no rider.
        cart = &MakeCart<CartGroupControllerUrgentCall>([](GameObject&, CartGroupControllerUrgentCall&) {});
        return *cart;
    }
    SpyObstacle& Spy(const std::string& tag)
    {
        auto& object = GameObject::Create(tag);
        object.SetTag(tag);
        Box(object);
        auto& spy = object.AddComponent<SpyObstacle>();
        Frames(1);
        return spy;
    }
    void Hit(Engine::Component& thing)
    {
        // The handler is called directly. A Spy stands at the origin with a box 1 wide while the
        // cart's box spans x -4.75 to -3.25, so the two do not overlap and what the spy records
        // comes from this call.
        cart->OnTriggerEnter2D(*thing.gameObject().GetComponent<Engine::BoxCollider2D>());
    }
    CartGroupControllerUrgentCall* cart = nullptr;
};

TEST_F(StreetTest, EachStreetThingHasItsOwnReactionAndOnlySomeAreTold)
{
    // One row of the contact table: whether the thing is told, the reaction's name, the number in
    // the clips' names, and whether the cart is pushed off its lane. Stones and walkers share clip
    // number 2, so they are told apart by the other columns.
    struct Case {
        const char* tag;
        bool told;
        const char* reaction;
        int scene;
        bool shoved;
    };
    const Case cases[] = {
        {"ObstaclePuddle", true, "ObstaclePuddleReaction", 9, false},
        {"ObstacleStones", false, "ObstacleStonesReaction", 2, false},
        {"ObstacleHills", false, "ObstacleHillsReaction", 3, false},
        {"ObstacleKust", true, "ObstacleKustReaction", 10, false},
        {"ObstacleChar", true, "ObstaclePersReaction", 2, true},
    };
    auto& c = Cart();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tag);
        // One step each way ends on the middle lane again, and 0.3 s lets the move finish. The
        // shove check below compares with lane 1, hence the ASSERT on it.
        c.LineControll(false);
        c.LineControll(true);
        RunFor(0.3f);
        ASSERT_EQ(c.CurrentLine, 1);
        auto& thing = Spy(k.tag);
        Hit(thing);
        EXPECT_EQ(thing.tags.size(), k.told ? 1u : 0u);
        // Things that are not told have an empty list, so the first entry is read just for those
        // that are.
        if (k.told) { EXPECT_EQ(thing.tags[0], "Player"); }
        EXPECT_EQ(c.LastReaction(), k.reaction);
        // For the puddle's 9 the clips are run_telega_9_tibbo, run_telega_9_wendel,
        // run_telega_blusette_9 and run_telega_9. Blusette's number comes after her name, unlike
        // the two riders'.
        const std::string n = std::to_string(k.scene);
        EXPECT_EQ(Now(c.tibbo), "run_telega_" + n + "_tibbo");
        EXPECT_EQ(Now(c.wendle), "run_telega_" + n + "_wendel");
        EXPECT_EQ(Now(c.blusette), "run_telega_blusette_" + n);
        EXPECT_EQ(Now(c.telega), "run_telega_" + n);
        // No frame has run since the hit, so the lane number has to change within the contact call
        // itself and not when the move ends.
        EXPECT_EQ(c.CurrentLine != 1, k.shoved);
        // 0.6 s is longer than the 0.5 s clip, so the reaction has played out and the loops must
        // be back.
        RunFor(0.6f);
        EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo") << "back on the run loop";
        EXPECT_EQ(Now(c.telega), "run_telega_1");
        const char* blusette = k.shoved ? "run_telega_blusette_2" : "run_telega_blusette_1";
        EXPECT_EQ(Now(c.blusette), blusette) << "after a walker Blusette keeps her last pose, her riding pose";
    }
    EXPECT_EQ(CartGroupControllerUrgentCall::Find("ObstacleKust")->sound, std::string("ObstacleBush"));

    // A new hit cuts the running reaction short; a tag of nothing sets all back on their loops.
    Hit(Spy("ObstacleHills"));
    // Spy steps a single frame, so the hills reaction is still running when this contact arrives.
    Hit(Spy("Untagged"));
    EXPECT_TRUE(c.LastReaction().empty());
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
    // One second is two clip lengths. Anything the cut reaction had left to do at its end would
    // have shown by then.
    RunFor(1);
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo");
}

TEST_F(StreetTest, AStoppedCartStillReactsButNoLongerChangesLanes)
{
    auto& c = Cart();
    // The stones are hit first so that a reaction is running and Stop has something to set back.
    Hit(Spy("ObstacleStones"));
    c.Stop();
    EXPECT_TRUE(c.Stopped());
    EXPECT_EQ(Now(c.tibbo), "run_telega_1_tibbo") << "stopping sets the run loops back";
    EXPECT_TRUE(c.gameObject().GetComponent<Engine::BoxCollider2D>()->Enabled()) << "the collider stays on";
    auto& walker = Spy("ObstacleChar");
    Hit(walker);
    EXPECT_EQ(walker.tags.size(), 1u);
    EXPECT_EQ(Now(c.tibbo), "run_telega_2_tibbo");
    // The same tag pushes a moving cart off lane 1 in the test above; here the clip and the
    // telling remain and the shove is gone.
    EXPECT_EQ(c.CurrentLine, 1) << "no shove once stopped";
    c.LineControll(true);
    EXPECT_EQ(c.CurrentLine, 1);
}

TEST_F(StreetTest, LeavesBurstOnEveryStepInsideThemAndAMissingComponentIsLogged)
{
    auto& c = Cart();
    auto& leaves = Spy("Leaves");
    auto& collider = *leaves.gameObject().GetComponent<Engine::BoxCollider2D>();
    // Three calls must give three reports: leaves are told on each physics step the cart spends
    // inside them, not once per entry.
    for (int i = 0; i < 3; ++i) c.OnTriggerStay2D(collider);
    ASSERT_EQ(leaves.touchedBy.size(), 3u);
    EXPECT_EQ(leaves.touchedBy[0], &c.gameObject());
    EXPECT_TRUE(leaves.tags.empty());

    // The tag alone gets this object past the leaves check. It has no controller to tell, so the
    // contact has to end in a logged error.
    auto& bare = GameObject::Create("BareLeaves");
    bare.SetTag("Leaves");
    c.OnTriggerStay2D(Box(bare));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "have no obstacle component"));
    auto& other = Spy("ObstacleStones");
    c.OnTriggerStay2D(*other.gameObject().GetComponent<Engine::BoxCollider2D>());
    EXPECT_TRUE(other.touchedBy.empty()) << "only leaves are told while the cart stays inside";
}

class StreetSpawnerTest : public StreetTest {
protected:
    // One template a kind; `missing` has no pool of its name, `bare` no obstacle component.
    void Pools(const std::string& missing = "", const std::string& bare = "")
    {
        auto& setupObject = GameObject::Create("Pools");
        // The set-up object stays off while its templates are added; it is switched on at the end,
        // when the list is full, and the pools exist from then on.
        setupObject.SetActive(false);
        auto& setup = setupObject.AddComponent<PoolSetup>();
        // Templates take their names from the enum's members, because a kind's pool is looked up
        // by that name. A new member gets a template here without further work.
        for (const auto& member : Qel::EnumMembers<UrgentCallObstacles>::list) {
            std::string name(member.name);
            // The template for the missing kind is still made, but as ObstacleHillsOld, for
            // example, so the set-up is otherwise whole and just the lookup by name fails.
            auto& object = GameObject::Create(name == missing ? name + "Old" : name);
            object.SetActive(false);
            Box(object);
            if (name == bare) {
                // Nothing but the pool's own part.
            } else if (member.value <= UrgentCallObstacles::ObstacleVioletPasserby) {
                // Walkers are told from the rest by their place in the enum, so the passersby must
                // stay at its start, up to ObstacleVioletPasserby. The figure is added first
                // because the next statement fetches it for the animator.
                Figure(object);
                object.AddComponent<RedPasserbyObstacleController>().animator =
                    object.GetComponent<Engine::SkeletonAnimation>();
            } else {
                object.AddComponent<StonesObstacleController>();
            }
            setup.templates.emplace_back(&object.AddComponent<PoolObject>());
        }
        setupObject.SetActive(true);
    }
    ObstaclesController& Spawner()
    {
        layer = &GameObject::Create("Obstacles");
        auto& spawner = GameObject::Create("Spawner").AddComponent<ObstaclesController>();
        spawner.lineCoordinates = {-3.5f, -2.5f, -1.5f};
        // The parent is set before OnStart because the first obstacle is placed at once, not after
        // the first three seconds.
        spawner.SetObstaclesParent(layer);
        Frames(1);
        spawner.OnStart();
        return spawner;
    }
    GameObject* layer = nullptr;
};

TEST_F(StreetSpawnerTest, EveryKindComesOnceACycleEveryThreeSecondsWithoutAPauseBetweenCycles)
{
    Pools();
    auto& spawner = Spawner();
    EXPECT_EQ(spawner.poolsCount, 10);
    std::set<int> seen;
    for (int turn = 0; turn < 10; ++turn) {
        // At turn 0 the list of used kinds holds 1, and at turn 9, after 27 s, it holds 10. The
        // draw at 30 s then begins a new list, which is why the size is 1 after the loop.
        ASSERT_EQ(spawner.indexesUsedObstacles.size(), static_cast<std::size_t>(turn + 1))
            << "one at once, then one every 3 s";
        // A set drops repeats, so ten entries after ten turns prove that no kind came twice in the
        // cycle.
        seen.insert(spawner.randIndex);
        auto* obstacle = spawner.targetObstacle.Get();
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->Name(), Qel::EnumName(static_cast<UrgentCallObstacles>(spawner.randIndex)));
        EXPECT_EQ(obstacle->Parent(), layer);
        float y = obstacle->Position().y;
        // Exact comparison works here because the lane heights are halves, which a float holds
        // exactly, and the layer is at the origin.
        EXPECT_TRUE(y == -3.5f || y == -2.5f || y == -1.5f);
        RunFor(3);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(spawner.indexesUsedObstacles.size(), 1u) << "the next cycle starts at once";
    spawner.OnStop();
    // Ten seconds would hold three more turns, so an unchanged count shows that the spawner has
    // really stopped.
    RunFor(10);
    EXPECT_EQ(spawner.indexesUsedObstacles.size(), 1u);
    EXPECT_FALSE(spawner.Running());
}

TEST_F(StreetSpawnerTest, ThePoolsStayBoundedAndAMissingPoolOrComponentIsSkipped)
{
    Pools("ObstacleHills", "ObstacleKust");
    auto& spawner = Spawner();
    // The road scrolls left, so what lies on it leaves the screen and retires.
    Engine::Tween::MoveX(*layer, -20000, 10000).SetEase(Engine::Ease::Linear);
    // A kind comes at most twice in 26 s (the last of one cycle, the first of the next), as long
    // as a copy takes from the right edge past the left one, so its pool never holds more than two.
    RunFor(3 * 10 * 20);
    // The road moves 20000 units in 10000 s, a steady 2 units a second, so it is still moving
    // after these 600 s. They make 20 cycles of 10 turns. Copies that failed to come back would
    // pile up far beyond the limit of two for each of ten kinds.
    EXPECT_LE(Copies(), 2u * 10);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "no pool named ObstacleHills"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "ObstacleKust has no obstacle component"));
    EXPECT_TRUE(spawner.Running()) << "the spawner went on";
}

class RideTest : public StreetTest {
protected:
    UrgentCallController& Ride(int levelTime, int home = 0)
    {
        // The home index is set before the run object wakes, because the street is chosen from it
        // then.
        state->targetInHomeCharacterIndex = home;
        auto& c = Cart();
        auto& plansHolder = GameObject::Create("Plans");
        // The streets sleep under a switched-off holder. The street the controller rides along
        // must therefore end up outside it, which the test checks with ActiveInHierarchy.
        plansHolder.SetActive(false);
        std::vector<Engine::Ref<GameObject>> plans;
        for (int i = 0; i < 3; ++i) {
            auto& plan = GameObject::Create(fmt::format("Street{}", i), &plansHolder);
            auto& background = GameObject::Create("Paralax", &plan).AddComponent<ParalaxBackground>();
            auto& group = GameObject::Create("Obstacles", &plan);
            auto& controller = plan.AddComponent<PlanController>();
            controller.mainGroupHolder = &group;
            controller.movableParalax = &background;
            auto& spot = GameObject::Create("FinalPos", &plan);
            spot.SetTag(PlanController::finalPosTag);
            // The stopping points differ by one unit for each street (32.5, 33.5, 34.5), so the
            // cart's final x tells which street was used.
            spot.SetPosition({32.5f + i, -2.5f, 0});
            plans.emplace_back(&plan);
        }
        spawner = &GameObject::Create("Spawner").AddComponent<ObstaclesController>();
        spawner->lineCoordinates = {-3.5f, -2.5f, -1.5f};
        road = &GameObject::Create("Road");
        road->SetTag("Road");
        // The road's box spans y -4.5 to -0.5, so it holds all three lanes, and its 40 units are
        // wider than the screen.
        Box(*road).size = {40, 4};
        road->SetPosition({0, -2.5f, 0});
        buttons = &GameObject::Create("Buttons");
        bar = &GameObject::Create("Bar");
        GameObject::Create("Input").AddComponent<InputController>().IsSwipe = false;
        auto& object = GameObject::Create("Run");
        // The controller is added to a sleeping object so that its references, positions and time
        // are in place before it wakes.
        object.SetActive(false);
        auto& run = object.AddComponent<UrgentCallController>();
        run.cartGroupController = &c;
        run.obstaclesController = spawner;
        run.plans = plans;
        run.roadCollider = road->GetComponent<Engine::BoxCollider2D>();
        run.upDownButtons = buttons;
        run.distanceIndicator = bar;
        run.startPosCart = {-36, -2.5f, 0};
        run.nextPosCart = {-30, -2.5f, 0};
        run.levelTime = levelTime;
        object.SetActive(true);
        Frames(1);
        return run;
    }
    ObstaclesController* spawner = nullptr;
    GameObject* road = nullptr;
    GameObject* buttons = nullptr;
    GameObject* bar = nullptr;
};

TEST_F(RideTest, TheRideStartsWhenTheCameraHasSettledAndEndsAtTheHouseOfTheChosenPatient)
{
    auto& run = Ride(3, 2);
    ASSERT_TRUE(run.targetPlan);
    EXPECT_TRUE(run.targetPlan->ActiveInHierarchy());
    EXPECT_EQ(spawner->obstaclesParent.Get(), run.planController->GetMainGroup()) << "obstacles travel with the street";
    EXPECT_FALSE(buttons->ActiveSelf()) << "no controls during the roll-in";
    // A press before the ride has begun must be dropped: the lane stays 1, and the same press
    // moves the cart to 2 once riding.
    run.UpButton();
    EXPECT_EQ(cart->CurrentLine, 1);
    // The two waits put the start of the ride between 1.9 s and 2.1 s, after the roll-in and the
    // camera's move.
    RunFor(1.9f);
    EXPECT_FALSE(run.Riding());
    RunFor(0.2f);
    EXPECT_TRUE(run.Riding());
    EXPECT_TRUE(buttons->ActiveSelf());
    EXPECT_TRUE(road->ActiveSelf());
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_TRUE(spawner->Running());
    EXPECT_NEAR(Engine::Camera::Main()->orthographicSize, 4.5f, 1e-3f);
    run.UpButton();
    EXPECT_EQ(cart->CurrentLine, 2);
    EXPECT_TRUE(run.buttonsPlayed);

    int finished = 0;
    UrgentCallController::finish.Add(nullptr, [&finished] { ++finished; });
    // The ride of 3 s starts about 2 s in. This wait ends near 4.8 s, when it must still run, and
    // the next near 5.2 s, just past its end. Counted from the very start, it would have been over
    // at 3 s.
    RunFor(2.7f);
    EXPECT_FALSE(run.Finished()) << "the time counts from the settled camera";
    RunFor(0.4f);
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cart->Stopped());
    EXPECT_FALSE(spawner->Running());
    EXPECT_FALSE(buttons->ActiveSelf());
    EXPECT_FALSE(road->ActiveSelf());
    // The end has already run from the timer. A second call must do nothing, or the finish signal
    // would be sent again.
    run.ShowHouse();
    EXPECT_EQ(finished, 1) << "the end runs once";
    RunFor(2.5f);
    EXPECT_NEAR(Engine::Camera::Main()->orthographicSize, 7, 1e-3f);
    EXPECT_FALSE(Qel::SceneLoaderBase::IsLoadingLevel()) << "the way back waits a second after the camera";
    EXPECT_EQ(NextScene(1), "UrgentCallBack");
    // Street 2 has its stopping point at 32.5 + 2 = 34.5.
    EXPECT_NEAR(cart->gameObject().Position().x, 34.5f, 1e-2f) << "the cart stops before patient 2's house";
}

TEST_F(RideTest, ARoadTapCountsAsUsedEvenTooCloseToTheCartToSteer)
{
    // 45 s is far longer than the test lasts, so the ride cannot end between the taps.
    auto& run = Ride(45);
    RunFor(2.1f);
    ASSERT_TRUE(run.Riding());
    float cartY = cart->GetPosition()->Position().y;
    // Pixels per world unit: the ride's camera shows 2 * 4.5 = 9 units over 720 pixels, so 80. The
    // test has to wait for the camera to settle, or taps would land at other heights.
    float k = 720 / (2 * 4.5f);
    auto tap = [k](float worldY) {
        // Screen y grows downwards from the middle at 360, hence the minus: a world y of -3.6
        // becomes 360 + 288 = 648.
        float y = 360 - worldY * k;
        // Press and release are sent in separate input frames, so the game sees the button go down
        // before it comes up.
        Mouse(SDL_MOUSEBUTTONDOWN, 640, y);
        InputFrames(1);
        Mouse(SDL_MOUSEBUTTONUP, 640, y);
        InputFrames(1);
    };
    tap(cartY + 0.5f);
    EXPECT_TRUE(run.roadPlayed);
    EXPECT_EQ(cart->CurrentLine, 1) << "within a unit of the cart nothing steers";
    tap(cartY + 1.5f);
    EXPECT_EQ(cart->CurrentLine, 2);
    RunFor(0.3f);
    // The cart is now on the top lane near -1.5, so -3.6 is about two units below it. That is
    // outside the dead zone, and it steers down by one lane, not straight to the lowest.
    tap(-3.6f);
    EXPECT_EQ(cart->CurrentLine, 1);
}

class CallTest : public RunnerTest {
protected:
    Engine::UI::Button& Phone(int home)
    {
        auto& object = GameObject::Create(fmt::format("Call{}", home));
        // The phone is kept off until its index and the list of objects to shake are set. That
        // list holds the phone itself, so the tests can read the shake from the phone's own
        // rotation.
        object.SetActive(false);
        auto& button = object.AddComponent<Engine::UI::Button>();
        auto& ringing = object.AddComponent<PreUrgentCallButtonController>();
        ringing.charIndex = home;
        ringing.buttons = {Engine::Ref<GameObject>(&object)};
        object.SetActive(true);
        return button;
    }
};

TEST_F(CallTest, ATapOnAnyPhoneChoosesThatPatientOnceAndThePhonesRingUntilThen)
{
    auto& fennow = Phone(0);
    Phone(1);
    auto& quordy = Phone(2);
    auto& object = GameObject::Create("Controller");
    auto& call = object.AddComponent<PreUrgentCallController>();
    EXPECT_EQ(PreUrgentCallController::Instance(), &call);
    auto& second = GameObject::Create("Second").AddComponent<PreUrgentCallController>();
    EXPECT_EQ(PreUrgentCallController::Instance(), &call) << "a later copy stays unregistered";
    // The second copy was needed just for the Instance check; it is switched off so that the first
    // alone handles the taps.
    second.gameObject().SetActive(false);
    Frames(1);
    // The three waits end at about 0.5, 1.1 and 3.3 s: inside the first shake, in the rest after
    // it, and 0.3 s into the ring that starts at 3 s.
    RunFor(0.5f);
    EXPECT_NE(quordy.gameObject().LocalEulerAngles().z, 0.f) << "a ringing phone shakes";
    RunFor(0.6f);
    EXPECT_NEAR(quordy.gameObject().LocalEulerAngles().z, 0.f, 1e-3f) << "and rests between rings";
    RunFor(2.2f);
    EXPECT_NE(quordy.gameObject().LocalEulerAngles().z, 0.f) << "it rings again every 3 s";

    quordy.Press();
    EXPECT_TRUE(call.Chosen());
    EXPECT_EQ(state->targetInHomeCharacterIndex, 2);
    // The first press left 2 in the game state. If this one were still heard, the index would turn
    // to 0.
    fennow.Press();
    EXPECT_EQ(state->targetInHomeCharacterIndex, 2) << "only the first choice counts";
    EXPECT_EQ(NextScene(0.1f), "TelegaChooseWithoutChar");
}

TEST_F(CallTest, TheShakeSwingsAndDiesAway)
{
    // Both ends of the shake give exactly 0, so a phone starts from its upright pose and is left
    // in it.
    EXPECT_EQ(PreUrgentCallButtonController::ShakeAngle(0, 16), 0.f);
    EXPECT_EQ(PreUrgentCallButtonController::ShakeAngle(1, 16), 0.f);
    // The two samples lie equally far from the start and the end of the shake, so an even swing
    // would give them the same size. More than 10 against less than 2 shows that it fades.
    float first = std::abs(PreUrgentCallButtonController::ShakeAngle(1.f / 24, 16));
    float late = std::abs(PreUrgentCallButtonController::ShakeAngle(1 - 1.f / 24, 16));
    EXPECT_GT(first, 10.f);
    EXPECT_LT(late, 2.f);
}

TEST_F(RunnerTest, HomePatientTwoReachesTheInjectionsAsPatientSix)
{
    state->targetInHomeCharacterIndex = 2;
    auto& cart = GameObject::Create("Cart");
    auto& path = GameObject::Create("Path");
    // The points are children of the path object, and the cart follows them in order, so the last
    // one, x -1.5, is where it must stop.
    for (float x : {9.f, 4.f, 0.5f, -1.5f}) GameObject::Create("P", &path).SetPosition({x, -4, 0});
    std::vector<Engine::Ref<GameObject>> figures;
    figures.reserve(3);
    // The figures are children of the cart, so the one left switched on travels with it.
    for (int i = 0; i < 3; ++i) figures.emplace_back(&GameObject::Create(fmt::format("Pers{}", i), &cart));
    auto& object = GameObject::Create("Controller");
    object.SetActive(false);
    auto& arrival = object.AddComponent<UrgentCallFinishController>();
    arrival.characters = figures;
    arrival.cartController = &cart;
    arrival.pointsPath = &path;
    object.SetActive(true);
    Frames(1);
    EXPECT_FALSE(figures[0]->ActiveSelf());
    EXPECT_FALSE(figures[1]->ActiveSelf());
    EXPECT_TRUE(figures[2]->ActiveSelf()) << "the chosen patient rides in";
    ASSERT_EQ(arrival.path.size(), 4u);
    // The patient's index is still 0 after the first frame and 6 once the next scene has been
    // asked for, so it is written during the arrival and not on waking.
    EXPECT_EQ(state->targetCharacterIndex, 0);
    EXPECT_EQ(NextScene(3.5f), "Ravavevovo");
    EXPECT_NEAR(cart.Position().x, -1.5f, 1e-2f);
    EXPECT_EQ(state->targetCharacterIndex, 6);
}

TEST_F(RunnerTest, TheWayBackLaysOutTheChosenStreetAndTakesThePatientAlong)
{
    state->targetInHomeCharacterIndex = 1;
    auto& plans = GameObject::Create("Plans");
    // The streets sleep under this holder, so the chosen one can be seen only as a copy made
    // outside it.
    plans.SetActive(false);
    std::vector<Engine::Ref<GameObject>> streets;
    streets.reserve(3);
    for (int i = 0; i < 3; ++i) streets.emplace_back(&GameObject::Create(fmt::format("Street{}", i), &plans));
    auto& cart = GameObject::Create("Cart");
    std::vector<Engine::Ref<GameObject>> figures;
    figures.reserve(3);
    for (int i = 0; i < 3; ++i) figures.emplace_back(&GameObject::Create(fmt::format("Pers{}", i), &cart));
    auto& path = GameObject::Create("Path");
    // The last point at x -14 lies beyond the left edge of the screen at -9.6, so the cart drives
    // out of view.
    for (float x : {28.f, 18.f, 6.f, -14.f}) GameObject::Create("P", &path).SetPosition({x, -2.9f, 0});
    auto& object = GameObject::Create("Controller");
    object.SetActive(false);
    auto& back = object.AddComponent<UrgentCallBackController>();
    back.plans = streets;
    back.characters = figures;
    back.cartController = &cart;
    back.pointsPath = &path;
    object.SetActive(true);
    Frames(1);
    ASSERT_TRUE(back.targetPlan);
    EXPECT_TRUE(back.targetPlan->ActiveInHierarchy()) << "a live copy of the second street";
    EXPECT_NE(back.targetPlan.Get(), streets[1].Get());
    // The name is searched, not compared whole, since a copy's name may have something added to
    // the street's own.
    EXPECT_NE(back.targetPlan->Name().find("Street1"), std::string::npos) << back.targetPlan->Name();
    EXPECT_TRUE(figures[1]->ActiveSelf());
    EXPECT_FALSE(figures[0]->ActiveSelf());
    EXPECT_FALSE(figures[2]->ActiveSelf());
    EXPECT_EQ(NextScene(3.5f), "UrgentCallFinish");
    EXPECT_TRUE(back.Done());
    // The camera starts at the origin, so an x of 9 shows that it was moved along for the way
    // back.
    EXPECT_NEAR(Engine::Camera::Main()->gameObject().Position().x, 9, 1e-2f);
}

}  // namespace
