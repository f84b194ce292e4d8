// The obstacles of the cart runs: retiring past the left edge once a life, the walkers' hops and
// lane changes, the gown riding on the cart, and the pooled bursts that go back when they end.

#include <gtest/gtest.h>

#include "Engine/Animation/Tweens.h"
#include "Engine/World/Probe.h"
#include "Game/Scripts/Activities/Runner/AnimatedObstacleController.h"
#include "Game/Scripts/Activities/Runner/HalatObstacleController.h"
#include "Game/Scripts/Activities/Runner/LeavesObstacleController.h"
#include "Game/Scripts/Activities/Runner/LeavesParticleController.h"
#include "Game/Scripts/Activities/Runner/PuddleObstacleController.h"
#include "Game/Scripts/Activities/Runner/StonesObstacleController.h"
#include "Game/Scripts/Activities/Runner/WalkerObstacleControllers.h"
#include "Game/Scripts/Activities/Runner/WallController.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Tests/Game/Runner/RunnerTestFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Each test fills the pools with templates built by Template and then gets its obstacles through
// Take, by pool name. What is under test is therefore a pooled copy, with the figure, box and
// controller its template had, and it can be returned and taken again within one test.
class ObstacleTest : public RunnerTest {
protected:
    template <class T>
    PoolObject& Template(const std::string& name)
    {
        auto& object = GameObject::Create(name);
        // Switching the template off before its parts are added keeps it from acting as an
        // obstacle of its own beside the copies. The controller comes after Figure and Box, so the
        // parts it works with are already on the object.
        object.SetActive(false);
        Figure(object);
        Box(object);
        object.AddComponent<T>();
        return object.AddComponent<PoolObject>();
    }
    template <class T>
    T& Take(const std::string& name, Engine::Vec3 at)
    {
        // The name has to be one that was passed to PoolManager::Initialize. The null parent
        // leaves the copy at the top level, so the position given is its world position.
        auto* object = PoolManager::GetObject(name, at, nullptr);
        EXPECT_TRUE(object);
        return *object->GetComponent<T>();
    }
};

TEST_F(ObstacleTest, AThingRetiresOnceAtTheLeftEdgeAndALateReturnLeavesItsNextLifeAlone)
{
    PoolManager::Initialize({{"ObstacleTable", Template<TableObstacleController>("ObstacleTable"), 1},
                             {"ObstacleKust", Template<KustObstaclesController>("ObstacleKust"), 1}});
    // The screen's left edge is -9.6, so obstacles retire at -11.6.
    auto& table = Take<TableObstacleController>("ObstacleTable", {-11.59f, -2.5f, 0});
    // At -11.59 the table is 0.01 short of the limit (-9.6 - 2 = -11.6), so three frames must
    // leave it in play.
    Frames(3);
    EXPECT_TRUE(table.gameObject().ActiveSelf());
    auto* skeleton = table.gameObject().GetComponent<Engine::SkeletonAnimation>();
    EXPECT_EQ(skeleton->CurrentName(), "table_telega_0");

    // Placed exactly on the limit, the table must retire, so the limit itself counts as past the
    // edge.
    table.gameObject().SetPosition({-11.6f, -2.5f, 0});
    Frames(1);
    EXPECT_TRUE(table.Retired());
    EXPECT_TRUE(skeleton->GetState().GetCurrent(0)->loop) << "it settles on its idle loop first";
    // Figure gives each clip 0.5 s. After 0.45 s the idle loop is still in its first pass and the
    // table stays; the next 0.1 s brings it to 0.55 s, past the end of that pass, and the table
    // goes back.
    RunFor(0.45f);
    EXPECT_TRUE(table.gameObject().ActiveSelf());
    RunFor(0.1f);
    EXPECT_FALSE(table.gameObject().ActiveSelf()) << "back in the pool after one pass of the loop";

    auto& again = Take<TableObstacleController>("ObstacleTable", {0, -2.5f, 0});
    EXPECT_EQ(&again, &table) << "the pool hands out the same copy";
    // Two seconds are four clip lengths, so a return still pending from the first life would have
    // switched the copy off by now.
    RunFor(2);
    EXPECT_TRUE(again.gameObject().ActiveSelf()) << "no return left over from the earlier life";
    // Pools() follows the order of the list given to Initialize, so index 0 is the table's pool.
    // One object in it means the second Take reused the copy instead of making another.
    EXPECT_EQ(PoolManager::Pools()[0].ferula->Objects().size(), 1u);

    // A bush goes back at once, in its set-up pose.
    auto& bush = Take<KustObstaclesController>("ObstacleKust", {-12, -2.5f, 0});
    // One frame is enough here, while the table above needed its 0.5 s clip: the bush has no
    // closing animation to wait for.
    Frames(1);
    EXPECT_FALSE(bush.gameObject().ActiveSelf());
}

// Two copies from one pool get the same call with different tags. The tag decides whether the
// tumbling clip plays, but the collider goes off in both cases, so neither pail can be met a
// second time.
TEST_F(ObstacleTest, ThingsTumbleOnlyForTheCartAndTouchNothingMore)
{
    PoolManager::Initialize({{"ObstacleVedro", Template<VedroObstacleController>("ObstacleVedro"), 2}});
    auto& pail = Take<VedroObstacleController>("ObstacleVedro", {0, 0, 0});
    auto& other = Take<VedroObstacleController>("ObstacleVedro", {2, 0, 0});
    Frames(1);
    pail.OnOnCollisionReaction(std::string("Player"));
    other.OnOnCollisionReaction(std::string("Wall"));
    EXPECT_EQ(pail.gameObject().GetComponent<Engine::SkeletonAnimation>()->CurrentName(), "vedro_telega_7");
    EXPECT_EQ(other.gameObject().GetComponent<Engine::SkeletonAnimation>()->CurrentName(), "vedro_telega_0");
    EXPECT_FALSE(pail.gameObject().GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(other.gameObject().GetComponent<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(ObstacleTest, AWalkerHopsBackOnceAndAWallSendsItToTheMiddleLane)
{
    PoolManager::Initialize({{"ObstacleBexo", Template<BexoObstacleController>("ObstacleBexo"), 2}});
    auto& bexo = Take<BexoObstacleController>("ObstacleBexo", {5, -1.5f, 0});
    // Template leaves animator unset, so the walkers in this test get their own figure wired in
    // after Take and before the first frame steps them.
    bexo.animator = bexo.gameObject().GetComponent<Engine::SkeletonAnimation>();
    Frames(2);
    // Lanes are listed from the lowest up, so index 0 is y -3.5 and index 1 is the middle lane at
    // -2.5.
    EXPECT_EQ(bexo.lineCoordinates, (std::vector<float>{-3.5f, -2.5f, -1.5f}));
    float x = bexo.gameObject().Position().x;
    Frames(30);
    // Thirty frames are 0.5 s, and 5 units a second over that time give 2.5 units. A frame covers
    // about 0.083, so the tolerance of 0.3 allows for three frames or so of start-up.
    EXPECT_NEAR(x - bexo.gameObject().Position().x, 2.5f, 0.3f) << "about five units a second";

    bexo.OnOnCollisionReaction(std::string("Player"));
    auto* collider = bexo.gameObject().GetComponent<Engine::BoxCollider2D>();
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(bexo.track->Name(), "bounce");
    // The hop and the pause take half the bounce: 0.25 s.
    float hop = bexo.gameObject().Position().x;
    // 0.2 s falls inside the 0.25 s of hop and pause, so x is still to the right of where the hit
    // took place. Another 0.2 s makes 0.4 s, when the walk track must be back.
    RunFor(0.2f);
    EXPECT_GT(bexo.gameObject().Position().x, hop) << "knocked back a little";
    RunFor(0.2f);
    EXPECT_EQ(bexo.track->Name(), "walk");
    float walking = bexo.gameObject().Position().x;
    Frames(10);
    EXPECT_LT(bexo.gameObject().Position().x, walking);
    EXPECT_FALSE(collider->Enabled()) << "after the cart the walker touches nothing more";

    // The second walker is a Bexo too, whatever its variable is called. It starts on the top lane,
    // so reaching y -2.5 is a real move down and not the place where it already stood.
    auto& ulmish = Take<BexoObstacleController>("ObstacleBexo", {5, -1.5f, 0});
    ulmish.animator = ulmish.gameObject().GetComponent<Engine::SkeletonAnimation>();
    ulmish.dragBounceValue = 0;
    Frames(1);
    ulmish.OnOnCollisionReaction(std::string("Wall"));
    Frames(2);
    EXPECT_EQ(ulmish.currentLineNumber, 1) << "lane numbers start at 0, so the first wall means lane 1";
    RunFor(0.3f);
    EXPECT_NEAR(ulmish.gameObject().Position().y, -2.5f, 1e-3f);
    // A wall leaves the collider on, unlike the cart, so a walker that has changed lanes can still
    // be hit by the cart.
    EXPECT_TRUE(ulmish.gameObject().GetComponent<Engine::BoxCollider2D>()->Enabled());
    // A second wall must not count the lane on to 2: both the number and the height have to stay
    // as the first wall left them.
    ulmish.OnOnCollisionReaction(std::string("Wall"));
    RunFor(0.3f);
    EXPECT_EQ(ulmish.currentLineNumber, 1);
    EXPECT_NEAR(ulmish.gameObject().Position().y, -2.5f, 1e-3f);
    EXPECT_EQ(ulmish.gameObject().GetComponent<Engine::SkeletonAnimation>()->sortingLayerName, "Line_1");
}

TEST_F(ObstacleTest, TheWallTellsWalkersAndLogsWhatHasNoObstacle)
{
    PoolManager::Initialize({{"ObstacleBexo", Template<BexoObstacleController>("ObstacleBexo"), 1}});
    auto& wall = GameObject::Create("Wall");
    wall.SetTag("Wall");
    auto& controller = wall.AddComponent<WallController>();
    auto& bexo = Take<BexoObstacleController>("ObstacleBexo", {5, -3.5f, 0});
    Frames(1);
    // The trigger handler is called directly with the walker's collider, so no overlap has to be
    // arranged. The walker starts on the lowest lane, and its arrival on lane 1 shows that the
    // wall passed the contact on.
    controller.OnTriggerEnter2D(*bexo.gameObject().GetComponent<Engine::BoxCollider2D>());
    RunFor(0.3f);
    EXPECT_EQ(bexo.currentLineNumber, 1);
    auto& stray = GameObject::Create("Stray");
    // Stray has a box but no obstacle controller, so the wall finds nothing to tell and must log
    // an error with the object's name.
    controller.OnTriggerEnter2D(Box(stray));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Stray met the wall without an obstacle component"));
}

TEST_F(ObstacleTest, AWalkerBumpsIntoTheBackWallOnceALifeAndStepsToTheMiddleLaneOnlyOnItsFirstWalk)
{
    // As in the house run: a wall across the road behind the cart, met by walking into it.
    PoolManager::Initialize({{"ObstacleBexo", Template<BexoObstacleController>("ObstacleBexo"), 1}});
    auto& wall = GameObject::Create("BackWall");
    wall.SetTag("Wall");
    wall.SetPosition({-6.4f, -2.5f, 0});
    // The wall spans y -4.1 to -0.9, across all three lanes, and its near face is at x -6.25. A
    // walker's box reaches 0.5 ahead of it, so one that starts at -3 touches at about -5.75, 2.75
    // units or 0.55 s later. That is why 0.4 s shows no bump yet and 0.9 s shows one.
    Box(wall).size = {0.3f, 3.2f};
    wall.AddComponent<WallController>();
    int bumps = 0;
    // Counting started "bounce" clips catches repeated bumps that a look at the current clip would
    // miss. The object's name is searched for the pool's name, not compared whole, so a copy may
    // carry a longer name.
    auto bumpsSeen =
        Engine::Probe::animationStarted.Add(nullptr, [&](const std::string& object, const std::string& name) {
            if (name == "bounce" && object.find("ObstacleBexo") != std::string::npos) ++bumps;
        });
    auto walk = [&](float y) -> BexoObstacleController& {
        auto& walker = Take<BexoObstacleController>("ObstacleBexo", {-3, y, 0});
        walker.animator = walker.gameObject().GetComponent<Engine::SkeletonAnimation>();
        return walker;
    };

    // The first walk, on the lowest lane: one bump, then the middle lane, then on to retire.
    auto& first = walk(-3.5f);
    RunFor(0.4f);
    EXPECT_EQ(bumps, 0) << "still on its way to the wall";
    RunFor(0.5f);
    EXPECT_EQ(bumps, 1);
    RunFor(0.5f);
    EXPECT_EQ(first.currentLineNumber, 1);
    EXPECT_NEAR(first.gameObject().Position().y, -2.5f, 1e-3f);
    EXPECT_LT(first.gameObject().Position().x, -6.4f) << "it walks on through the wall";
    // From the wall at -6.4 to the limit at -11.6 is 5.2 units, a little over a second at walking
    // speed, so 1.5 s is enough to retire.
    RunFor(1.5f);
    EXPECT_FALSE(first.gameObject().ActiveSelf()) << "retired past the left edge";

    // The same copy walks again, on the top lane: it bumps once more but keeps its lane.
    auto& again = walk(-1.5f);
    EXPECT_EQ(&again, &first);
    // From -3 to -11.6 is 8.6 units, about 1.7 s of walking. 3.5 s thus covers the whole second
    // life, with time for the bump.
    RunFor(3.5f);
    EXPECT_EQ(bumps, 2) << "one bump a life, however long it stands at the wall";
    // The lane number is carried over from the first life and does not say where the walker now
    // is: it reads 1 while the walker keeps to the top lane at -1.5.
    EXPECT_EQ(again.currentLineNumber, 1);
    EXPECT_FALSE(again.gameObject().ActiveSelf()) << "it got past the wall and retired";
    EXPECT_NEAR(again.gameObject().Position().y, -1.5f, 0.05f) << "a later bump leaves its lane alone";
    EXPECT_EQ(PoolManager::Pools()[0].ferula->Objects().size(), 1u);
    // The handler writes to the local bumps through a reference, so it has to be disconnected
    // before this function returns.
    bumpsSeen.Disconnect();
}

TEST_F(ObstacleTest, TheGownRidesOnTheCartUntilItSlipsOff)
{
    auto& cart = GameObject::Create("Cart");
    cart.SetTag("Player");
    auto& layer = GameObject::Create("Obstacles");
    PoolManager::Initialize({{"ObstacleHalat", Template<HalatObstacleController>("ObstacleHalat"), 1}});
    // The gown is taken with a parent, unlike the obstacles from Take, so that there is an earlier
    // parent for SetOldParent to give back.
    auto* object = PoolManager::GetObject("ObstacleHalat", {3, -1.5f, 0}, &layer);
    auto& gown = *object->GetComponent<HalatObstacleController>();
    Frames(1);
    gown.OnOnCollisionReaction(std::string("Player"));
    // The change of parent is delayed: after 3 frames (0.05 s) the gown still hangs under the
    // layer, and 0.1 s later it is a child of the cart.
    Frames(3);
    EXPECT_EQ(object->Parent(), &layer);
    RunFor(0.1f);
    EXPECT_EQ(object->Parent(), &cart);
    // Called by hand in place of the slip. It must restore the very layer the gown was taken with,
    // not just detach it from the cart.
    gown.SetOldParent();
    EXPECT_EQ(object->Parent(), &layer);
}

TEST_F(ObstacleTest, SplashesAndLeavesGoBackToTheirPoolsSoThePoolsStopGrowing)
{
    auto& splashTemplate = GameObject::Create("WaterSplash");
    splashTemplate.SetActive(false);
    splashTemplate.AddComponent<LeavesParticleController>().lifetime = 0.5f;
    auto& splashPool = splashTemplate.AddComponent<PoolObject>();
    auto& leavesTemplate = GameObject::Create("Leaves");
    leavesTemplate.SetActive(false);
    leavesTemplate.AddComponent<LeavesParticleController>().lifetime = 0.5f;
    auto& leavesPool = leavesTemplate.AddComponent<PoolObject>();
    PoolManager::Initialize({{"ObstaclePuddle1", Template<PuddleObstacleController>("ObstaclePuddle1"), 1},
                             {"WaterSplash", splashPool, 1},
                             {"Leaves", leavesPool, 1}});
    auto& leaves = GameObject::Create("LeavesOnTheStreet").AddComponent<LeavesObstacleController>();
    auto& cart = GameObject::Create("Cart");
    cart.SetPosition({-2, -2.5f, 0});
    // Each round waits 0.6 s, longer than the bursts' lifetime of 0.5 s, so a burst is back before
    // the next is asked for. If they did not come back, four rounds would leave more than one copy
    // in a pool.
    for (int round = 0; round < 4; ++round) {
        auto& puddle = Take<PuddleObstacleController>("ObstaclePuddle1", {1, -2.5f, 0});
        Frames(1);
        puddle.OnOnCollisionReaction(std::string("Player"));
        leaves.OnOnCollisionReaction(cart);
        ASSERT_TRUE(puddle.splash);
        EXPECT_EQ(puddle.splash->Position(), (Engine::Vec3{1, -2.5f, 0}));
        // The burst is placed by the cart and not by the leaves object, which stands at the
        // origin: the cart's x of -2 plus 1 gives -1, and y is the cart's -2.5.
        EXPECT_EQ(leaves.particle->Position(), (Engine::Vec3{-1, -2.5f, 0}));
        RunFor(0.6f);
        EXPECT_FALSE(puddle.splash->ActiveSelf());
        // The puddle stands at x 1 and would not retire by itself, so it is handed back here for
        // the next round to take.
        puddle.gameObject().GetComponent<PoolObject>()->ReturnToPool();
        Frames(1);
    }
    EXPECT_EQ(PoolManager::Pools()[1].ferula->Objects().size(), 1u);
    EXPECT_EQ(PoolManager::Pools()[2].ferula->Objects().size(), 1u);
    // -30 is far past the -11.6 where the pooled obstacles retire, so two frames would be enough
    // to switch the leaves off if they followed the same rule.
    leaves.gameObject().SetPosition({-30, 0, 0});
    Frames(2);
    EXPECT_TRUE(leaves.gameObject().ActiveSelf()) << "leaves are part of the street and never retire";
}

}  // namespace
