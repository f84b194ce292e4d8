/*
 * Checks delayed and repeating calls and the routine hosts that run them, mostly by letting
 * simulated time pass and counting callbacks. Two lifetimes matter throughout: work bound to a
 * scene ends when the scene is replaced, while undestroyable calls and global routines live on the
 * service object and go on. Each test starts in the scene First, and SwitchTo replaces it to tell
 * the two apart. Other tests cover time scale, throwing callbacks, destroyed owners and stopping
 * by handle.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/Time.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Timing/RoutineExtensions.h"
#include "Framework/Timing/RoutineHost.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::DelayedCallHandler;
using Qel::RoutineHost;

class DelayedCallTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        WriteContent("Scenes/First.xml", "<scene><object name=\"InFirst\"/></scene>");
        WriteContent("Scenes/Second.xml", "<scene><object name=\"InSecond\"/></scene>");
        Engine::SceneManager::LoadScene("First");
        Frames(2);
    }
    static void SwitchTo(const char* scene)
    {
        Engine::SceneManager::LoadScene(scene);
        // A load takes effect in a later frame, so frames must run before the new scene and its
        // objects can be looked up.
        Frames(2);
    }
};

TEST_F(DelayedCallTest, ACallShorterThanAFrameRunsOnTheNextFrameWithoutAHandle)
{
    int calls = 0;
    auto handle = DelayedCallHandler::Invoke(
        nullptr, [&] { ++calls; }, 0.f);
    // A call this short goes to the next frame and has no routine of its own, so the handle is
    // empty. Code that keeps handles must accept that such a call cannot be stopped through one.
    EXPECT_FALSE(handle);
    DelayedCallHandler::StopDelayedCall(handle);  // nothing to stop, and no harm
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);

    auto timed = DelayedCallHandler::Invoke(
        nullptr, [&] { ++calls; }, 0.5f);
    EXPECT_TRUE(timed.IsRunning());
    // 0.45 s is just short of the delay of 0.5 s, and the next 0.1 s passes it.
    RunFor(0.45f);
    EXPECT_EQ(calls, 1);
    RunFor(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCallTest, SceneBoundCallsEndWithTheSceneAndUndestroyableOnesGoOn)
{
    std::vector<std::string> fired;
    DelayedCallHandler::Invoke(
        nullptr, [&] { fired.emplace_back("scene-bound"); }, 5.f);
    // The fourth argument chooses real time and the fifth keeps the call alive over a scene
    // change. DelayedCall below takes no such flag and outlives the scene anyway.
    DelayedCallHandler::Invoke(
        nullptr, [&] { fired.emplace_back("undestroyable"); }, 5.f, false, true);
    DelayedCallHandler::DelayedCall([&] { fired.emplace_back("delayed call"); }, 5.f);
    auto* host = Engine::GameObject::FindByName(RoutineHost::sceneHostName);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetScene()->Name(), "First");

    SwitchTo("Second");
    EXPECT_EQ(Engine::GameObject::FindByName(RoutineHost::sceneHostName), nullptr);
    // All three calls were due after 5 s, so 5.5 s would be enough for the scene-bound one too if
    // it had survived.
    RunFor(5.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"undestroyable", "delayed call"}));

    // The next scene-bound start makes a host in the new scene.
    DelayedCallHandler::Invoke(
        nullptr, [&] { fired.emplace_back("in second"); }, 0.2f);
    EXPECT_EQ(RoutineHost::SceneHost().gameObject().GetScene()->Name(), "Second");
    RunFor(0.3f);
    EXPECT_EQ(fired.back(), "in second");
}

TEST_F(DelayedCallTest, RepeatingCallsKeepRealTimeAtTimeScaleZeroAndScaledOnesStop)
{
    int real = 0, scaled = 0;
    // A repeat interval of zero is refused, while a plain Invoke accepts a delay of zero. An empty
    // action is refused at the call and not when it comes due.
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(
                     nullptr, [] {}, 0.f),
                 std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, Qel::Action{}, 1.f), std::invalid_argument);

    DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++real; }, 1.f, true);
    auto ticking = DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++scaled; }, 1.f);
    // At 2.1 s both have ticked at 1 s and 2 s. During the next 3 s the time scale is zero, so
    // only the real-time one goes on, to 5, and the scaled one stays at 2.
    RunFor(2.1f);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(scaled, 2);

    Engine::Time::SetTimeScale(0);
    RunFor(3.f);
    EXPECT_EQ(real, 5);
    EXPECT_EQ(scaled, 2);

    Engine::Time::SetTimeScale(1);
    // Scaled time runs again here, so without this stop the count would rise in the next 2 s.
    DelayedCallHandler::StopDelayedCall(ticking);
    RunFor(2.f);
    EXPECT_EQ(scaled, 2);
    EXPECT_GE(real, 6);
}

TEST_F(DelayedCallTest, AThrowingRepeatingCallbackIsLoggedAndGoesOn)
{
    int calls = 0;
    DelayedCallHandler::InvokeRepeating(
        nullptr,
        [&] {
            ++calls;
            throw std::logic_error("bad tick");
        },
        0.5f);
    RunFor(1.6f);
    // Ticks fall at 0.5, 1.0 and 1.5 s. Each one throws, and the next still comes.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "RoutineHost logic_error - bad tick"));
}

TEST_F(DelayedCallTest, ACallOfADestroyedOwnerNeverHappens)
{
    int calls = 0;
    auto& owner = Engine::GameObject::Create("Owner");
    DelayedCallHandler::Invoke(
        &owner, [&] { ++calls; }, 0.5f, false, true);
    // One call waits on a timer and one for the next frame. Both must drop out when the owner is
    // destroyed, and the undestroyable flag does not protect the first from that.
    DelayedCallHandler::Invoke(
        &owner, [&] { ++calls; }, 0.f);
    Engine::Destroy(owner);
    RunFor(1.f);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, GlobalRoutinesOutliveTheSceneAndStopByHandle)
{
    struct Counter {
        // The routine holds only a reference to n, so the counter must outlive it. The test ends
        // every routine before its counters go out of scope.
        static Engine::Routine Count(int& n)
        {
            for (;;) {
                ++n;
                co_await Engine::NextFrame();
            }
        }
    };
    int global = 0, onScene = 0;
    auto handle = RoutineHost::Start(Counter::Count(global));
    RoutineHost::StartOnScene(Counter::Count(onScene));
    EXPECT_EQ(global, 1);  // the first step runs at once
    EXPECT_EQ(&RoutineHost::Instance()->gameObject(), &Qel::ServiceContainer::ServiceObject());

    SwitchTo("Second");
    // The count is taken after the switch, since the routine may still have stepped before the old
    // scene went away.
    int sceneAfterSwitch = onScene;
    Frames(3);
    EXPECT_EQ(onScene, sceneAfterSwitch);
    int before = global;
    Frames(3);
    EXPECT_EQ(global, before + 3);

    bool completed = false;
    // The routine has no end of its own, so completed can become true only because Kill runs the
    // completion callback as well.
    Qel::RoutineExtensions::OnComplete(
        handle, [&] { completed = true; }, false);
    Qel::RoutineExtensions::Kill(handle);
    before = global;
    Frames(2);
    EXPECT_EQ(global, before);
    EXPECT_TRUE(completed);

    RoutineHost::StartOnScene(Counter::Count(onScene));
    RoutineHost::StopAllOnScene();
    // The first step ran inside StartOnScene, so the count is read after the stop and must not
    // grow from there.
    int stopped = onScene;
    Frames(2);
    EXPECT_EQ(onScene, stopped);
}
