/*
 * Checks the queue that runs posted actions once on the next frame, on the main thread. Posting is
 * allowed from any thread and from inside a running action, and what is posted during a run waits
 * for the following frame. The tests post, run frames and compare counts; those for equal actions
 * use the plain function Count, since function pointers can be compared and capturing lambdas
 * cannot. The last test calls the queue directly and measures its allocations.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/World/GameObject.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Tests/Framework/FrameworkFixture.h"
#include "Tests/Framework/Timing/AllocationCount.h"

using Qel::Action;
using Qel::NextFrameCall;

namespace {

// A plain function has no captures, so its counter has to live outside it. All tests share the
// counter, and SetUp sets it back to zero.
int calls = 0;
void Count()
{
    ++calls;
}

}  // namespace

class NextFrameCallTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        calls = 0;
    }
};

TEST_F(NextFrameCallTest, RunsOnTheNextFrameInOrderAndLaterPostsWaitAFrame)
{
    std::vector<int> order;
    NextFrameCall::Add([&] { order.push_back(1); });
    // The inner post must not run in the same pass. Otherwise an action that posts itself again
    // would keep one frame going forever.
    NextFrameCall::Add([&] {
        order.push_back(2);
        NextFrameCall::Add([&] { order.push_back(3); });
    });
    EXPECT_TRUE(order.empty());
    ASSERT_NE(NextFrameCall::Instance(), nullptr);
    EXPECT_EQ(&NextFrameCall::Instance()->gameObject(), &Qel::ServiceContainer::ServiceObject());

    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(NextFrameCallTest, AThrowingActionIsLoggedAndTheNextStillRuns)
{
    NextFrameCall::Add([] { throw std::runtime_error("broken"); });
    NextFrameCall::Add(&Count);
    Frames(1);
    // The throwing action was posted first, so this count shows that the rest of the queue is
    // still worked off.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "NextFrameCall runtime_error - broken"));
}

TEST_F(NextFrameCallTest, EqualActionsCoalesceAndAnEmptyActionIsRefused)
{
    NextFrameCall::AddOneTimeCall(&Count);
    NextFrameCall::AddOneTimeCall(&Count);
    EXPECT_TRUE(NextFrameCall::Contains(&Count));
    // Lambdas with captures are their own: both run.
    int lambdas = 0;
    NextFrameCall::AddOneTimeCall([&lambdas] { ++lambdas; });
    NextFrameCall::AddOneTimeCall([&lambdas] { ++lambdas; });
    // Unlike DelayedCallHandler, which throws, the queue only logs an empty action, and the
    // actions around it still run.
    NextFrameCall::Add(Action{});
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lambdas, 2);
    EXPECT_FALSE(NextFrameCall::Contains(&Count));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "NextFrameCall Please remove call to empty Action"));
}

TEST_F(NextFrameCallTest, PreferenceSavesCoalesceToOnePerFrame)
{
    Engine::Preferences::SetInt("volume", 3);
    NextFrameCall::SavePrefs();
    NextFrameCall::SavePrefs();
    std::filesystem::path file = Engine::Preferences::FilePath();
    EXPECT_FALSE(std::filesystem::exists(file));
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    // Reset drops the values in memory, so the 3 read below has to come from the saved file.
    Engine::Preferences::Reset();
    EXPECT_EQ(Engine::Preferences::GetInt("volume"), 3);
}

TEST_F(NextFrameCallTest, ActionsPostedFromOtherThreadsAllRunOnTheMainThread)
{
    // The posting threads and the main thread share these, so they are atomic. The thread id is
    // copied into each action.
    std::atomic<int> ran{0};
    std::atomic<bool> wrongThread{false};
    auto main = std::this_thread::get_id();
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    posters.reserve(4);
    // The first post may come from another thread, before the agent exists.
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                NextFrameCall::Add([&ran, &wrongThread, main] {
                    if (std::this_thread::get_id() != main) wrongThread = true;
                    ++ran;
                });
            // The main thread keeps running frames until all four threads have reported here, so
            // posting and running overlap.
            ++finished;
        });
    while (finished < 4) Frames(1);
    for (auto& p : posters) p.join();
    // Actions posted just before the end may still be queued after the join. These frames run
    // them, which brings the count to 4 × 250 = 1000.
    Frames(2);
    EXPECT_EQ(ran, 1000);
    EXPECT_FALSE(wrongThread);
    EXPECT_NE(NextFrameCall::Instance(), nullptr);
}

TEST_F(NextFrameCallTest, ACallOfADestroyedObjectIsDropped)
{
    struct Target : Engine::Component {
        int* hits = nullptr;
        void Hit() { ++*hits; }
    };
    int hits = 0;
    auto& object = Engine::GameObject::Create("Target");
    auto& target = object.AddComponent<Target>();
    target.hits = &hits;
    // An action can be bound to a component's method or to an object with a lambda. Destroying the
    // object also destroys its component, so neither may run; the first would otherwise call into
    // a dead component.
    NextFrameCall::Add({&target, &Target::Hit});
    NextFrameCall::Add({&object, [&hits] { ++hits; }});
    Engine::Destroy(object);
    Frames(1);
    EXPECT_EQ(hits, 0);
}

TEST_F(NextFrameCallTest, SteadyPostingAndRunningAllocatesNothing)
{
    if (!AllocationCount::Available()) GTEST_SKIP() << "allocations are not counted under the sanitizer";
    int sum = 0;
    auto post = [&] {
        for (int i = 0; i < 16; ++i) {
            NextFrameCall::Add(&Count);
            NextFrameCall::Add([&sum] { ++sum; });
        }
    };
    post();
    NextFrameCall::RunQueued();  // the lists grow to their working size once
    post();
    // Two rounds run before counting starts, so that growing the lists is not counted.
    NextFrameCall::RunQueued();
    AllocationCount::Start();
    for (int frame = 0; frame < 10; ++frame) {
        post();
        // Calling the queue directly keeps the allocations of a whole frame out of the count.
        NextFrameCall::RunQueued();
    }
    EXPECT_EQ(AllocationCount::Stop(), 0);
    // 2 rounds before counting and 10 during it, with 16 lambdas each, give 192. This shows that
    // the actions really ran and were not just dropped without allocating.
    EXPECT_EQ(sum, 16 * 12);
}
