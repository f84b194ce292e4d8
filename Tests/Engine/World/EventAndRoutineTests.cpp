/*
 * Tests events and routines in a world that Frames steps by a sixtieth of a second at a time.
 * Listeners record what they hear in counters and Walker's routines record their steps as text, so
 * a test can tell what ran, in which order and after how many frames. Some routines belong to a
 * component and end when its object is deactivated, while others are started through
 * Routines::Start without one.
 */
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"
#include "WorldFixture.h"

using namespace Engine;

namespace {
struct Listener : Component {
    ENGINE_COMPONENT(Listener, Component)
public:
    static inline Event<int> ping;
    int heard = 0;
    void OnPing(int v) { heard += v; }

protected:
    // Ties the registration to the enabled state: it ends on disable and is made again on the next
    // enable.
    void OnEnable() override { ListenWhileEnabled(ping, &Self::OnPing); }
};

struct Walker : Component {
    ENGINE_COMPONENT(Walker, Component)
public:
    std::vector<std::string> steps;
    Routine Inner()
    {
        steps.emplace_back("inner-1");
        co_await Seconds(1);
        steps.emplace_back("inner-2");
    }
    Routine Outer()
    {
        steps.emplace_back("outer-1");
        co_await Inner();
        steps.emplace_back("outer-2");
    }
    Routine Failing()
    {
        // Waiting a frame first makes the failure arise in a later step, not while the routine is
        // being started.
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    }
    Routine CatchesFailure()
    {
        try {
            co_await Failing();
        } catch (const std::runtime_error& e) {
            steps.emplace_back(e.what());
        }
    }
};
}  // namespace

TEST_F(WorldTest, EventListenersAreUniqueAndEndWithDisable)
{
    auto& o = GameObject::Create("A");
    auto& l = o.AddComponent<Listener>();
    Listener::ping.Add(&l, &Listener::OnPing);  // the same listener again: kept once
    Listener::ping.Raise(2);
    EXPECT_EQ(l.heard, 2);
    o.SetActive(false);
    Listener::ping.Raise(5);
    EXPECT_EQ(l.heard, 2);
    o.SetActive(true);
    Listener::ping.Raise(1);
    EXPECT_EQ(l.heard, 3);
}

TEST_F(WorldTest, ListenersMayChangeTheListWhileItIsRaised)
{
    Event<> e;
    int a = 0, b = 0, late = 0;
    Connection cb;
    e.Add(nullptr, [&] {
        ++a;
        cb.Disconnect();                  // removes b, which has not run yet
        e.Add(nullptr, [&] { ++late; });  // hears the next raise only
    });
    // The first listener holds cb by reference, so it may be assigned after that listener is
    // added, as long as this comes before the raise.
    cb = e.Add(nullptr, [&] { ++b; });
    e.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(late, 0);
    e.Raise();
    // The second raise runs the first listener again, which adds another late listener; that one
    // waits for a third raise, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST_F(WorldTest, AThrowingListenerIsLoggedAndTheOthersRun)
{
    Event<> e;
    int ran = 0;
    e.Add(nullptr, [] { throw std::logic_error("bad listener"); });
    e.Add(nullptr, [&] { ++ran; });
    e.Raise();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("bad listener"), std::string::npos);
}

TEST_F(WorldTest, ListenerOfADestroyedObjectIsDropped)
{
    auto& o = GameObject::Create("A");
    auto& l = o.AddComponent<Listener>();
    Listener::ping.Add(&l, &Listener::OnPing);
    Destroy(o);
    Listener::ping.Raise(1);  // must not reach freed memory
    EXPECT_EQ(Listener::ping.Count(), 0u);
}

TEST_F(WorldTest, RoutineFirstStepsRunAtOnceNestedToo)
{
    auto& w = GameObject::Create("W").AddComponent<Walker>();
    w.StartRoutine(w.Outer());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"outer-1", "inner-1"}));
    // 30 frames are half a second, too short for the one-second wait; 31 more make 61, one past
    // the second to allow for rounding.
    Frames(30);
    EXPECT_EQ(w.steps.size(), 2u);
    Frames(31);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}));
}

TEST_F(WorldTest, AwaitedRoutineFailurePassesToTheAwaiter)
{
    auto& w = GameObject::Create("W").AddComponent<Walker>();
    w.StartRoutine(w.CatchesFailure());
    Frames(3);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"inner failure"}));
    EXPECT_TRUE(problems.empty());
}

TEST_F(WorldTest, ComponentRoutinesStopWhenTheObjectIsDeactivated)
{
    auto& o = GameObject::Create("W");
    auto& w = o.AddComponent<Walker>();
    auto handle = w.StartRoutine(w.Outer());
    EXPECT_TRUE(handle.IsRunning());
    o.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    o.SetActive(true);
    // Two seconds, longer than the one-second wait, so a routine that was merely paused would have
    // added its steps.
    Frames(120);
    EXPECT_EQ(w.steps.size(), 2u);
}

namespace {
// The results go to the caller through pointers, so the variables must live until the routine has
// ended.
Routine WaitBoth(int* stage, float* at)
{
    co_await RealSeconds(0.5f);
    *stage = 1;
    *at = Time::RealtimeSinceStartup();
    co_await Seconds(0.5f);
    *stage = 2;
}
Routine WaitCondition(int* flag, int* done)
{
    co_await Until([flag] { return *flag == 3; });
    *done = 1;
    co_await EndOfFrame();
    *done = 2;
}
}  // namespace

TEST_F(WorldTest, RealTimeWaitsRunAtTimeScaleZeroAndScaledOnesDoNot)
{
    int stage = 0;
    float at = 0;
    Routines::Start(WaitBoth(&stage, &at));
    Time::SetTimeScale(0);
    // One second of real time ends the first wait; the scaled one then stands still at time scale
    // zero, even over the next 120 frames.
    Frames(60);
    EXPECT_EQ(stage, 1);
    EXPECT_NEAR(at, 0.5f, 1.f / 60 + 1e-4);
    Frames(120);
    EXPECT_EQ(stage, 1);
    Time::SetTimeScale(1);
    Frames(31);
    EXPECT_EQ(stage, 2);
}

TEST_F(WorldTest, ConditionAndEndOfFrameWaits)
{
    int flag = 0, done = 0;
    auto handle = Routines::Start(WaitCondition(&flag, &done));
    Frames(3);
    EXPECT_EQ(done, 0);
    flag = 3;
    Frames(1);  // the condition is seen in the update pass, the end of frame in the same frame
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(WorldTest, ShutdownResetsEventsAndRunStatics)
{
    // Being a static local, the counter lives past the test; the shutdown puts it back to its
    // initial 7.
    static RunStatic<int> counter{7};
    counter = 9;
    auto& l = GameObject::Create("A").AddComponent<Listener>();
    (void)l;
    EXPECT_EQ(Listener::ping.Count(), 1u);
    World::Shutdown();
    EXPECT_EQ(*counter, 7);
    EXPECT_EQ(Listener::ping.Count(), 0u);
    EXPECT_EQ(Time::FrameCount(), 0);
}
