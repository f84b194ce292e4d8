// The finger tutorial as the hint hosts drive it: passes, loops, hiding, stopping, the pool.

#include <gtest/gtest.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/Probe.h"
#include "Framework/Tutorials/Gestures/DragNDrop.h"
#include "Framework/Tutorials/Gestures/Tap.h"
#include "Tests/Framework/Tutorials/TutorialFixture.h"

namespace {

using Qel::FingerManager;
using Qel::Tap;
using Qel::Tutorials::FingerTutorial;
using Qel::Tutorials::FingerUtils;

TEST_F(TutorialTest, OneStepTutorialStopsWhenItsStepCompletes)
{
    std::vector<Engine::Vec3> hints;
    auto probe = Engine::Probe::hintShown.Add(static_cast<const Engine::Object*>(nullptr),
                                              [&](Engine::Vec3 at) { hints.push_back(at); });
    int stepDone = 0, tutorialDone = 0;
    auto tap = std::make_shared<Tap>(Engine::Vec3{1, 2, 0}, false);
    // These are the step's loops, and the step completes once after all three. The tutorial's own
    // five loops below have no effect with a single step.
    tap->SetLoops(3).OnComplete([&] { ++stepDone; });
    auto tutorial = FingerTutorial::Create(tap);
    tutorial->SetLoops(5).OnComplete([&] { ++tutorialDone; });
    auto* finger = tutorial->GetFinger();
    ASSERT_TRUE(finger);
    // Create already reserves the finger, before Play is called.
    EXPECT_FALSE(finger->gameObject().ActiveSelf()) << "a finger handed out is hidden until it plays";

    tutorial->Play(0.8f);
    EXPECT_TRUE(tutorial->IsPlaying());
    EXPECT_TRUE(finger->gameObject().ActiveSelf());
    EXPECT_EQ(finger->gameObject().Position(), (Engine::Vec3{1, 2, 0}));
    // The number passed to Play is the size of the finger, applied to all three axes.
    EXPECT_EQ(finger->gameObject().LocalScale(), (Engine::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(finger->skeleton->CurrentName(), "Tap");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], (Engine::Vec3{1, 2, 0}));

    // The two waits lie 0.1 s on either side of the end of the third tap, so both a missing and an
    // extra loop would fail.
    Seconds(3 * FingerUtils::TAP_ANIM_LENGTH - 0.1f);
    EXPECT_EQ(stepDone, 0);
    Seconds(0.2f);
    EXPECT_EQ(stepDone, 1);
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_TRUE(finger->isAvaliable());
    EXPECT_FALSE(finger->gameObject().ActiveSelf());
    EXPECT_EQ(tutorialDone, 0) << "a one-step tutorial stops; it does not complete";
}

TEST_F(TutorialTest, EndlessStepHoldsUntilNextStep)
{
    auto tap = std::make_shared<Tap>(Engine::Vec3{}, true);
    // A step with -1 loops never completes by itself. The second argument of Tap picks the
    // animation, here Tap_Scaling.
    tap->SetLoops(-1);
    auto tutorial = FingerTutorial::Create(tap);
    tutorial->Play(1);
    EXPECT_EQ(tutorial->GetFinger()->skeleton->CurrentName(), "Tap_Scaling");
    Seconds(20);
    EXPECT_TRUE(tutorial->IsPlaying());
    // There is no step to move on to, so this ends the tutorial and gives the finger back to the
    // pool.
    tutorial->NextStep();
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_FALSE(tutorial->HoldsFinger());
}

// Which steps start, in order, over a whole chain of two one-loop taps.
std::string PlayChain(int loops, int* completions)
{
    std::string order;
    auto first = std::make_shared<Tap>(Engine::Vec3{0, 0, 0}, false);
    auto second = std::make_shared<Tap>(Engine::Vec3{1, 0, 0}, false);
    // The callbacks refer to the local string, which is fine because the whole chain is played
    // before this function returns.
    first->OnStart([&] { order += "1"; });
    second->OnStart([&] { order += "2"; });
    auto tutorial = FingerTutorial::Create({first, second});
    // The copy is of the pointer, so the caller's counter is the one that goes up.
    tutorial->SetLoops(loops).OnComplete([=] { ++*completions; });
    tutorial->Play(1);
    // Steps through at most 600 frames, 10 s, and stops as soon as the finger is released. A chain
    // that never ends therefore fails the check below and does not hang.
    for (int i = 0; i < 60 * 10 && tutorial->HoldsFinger(); ++i) Engine::World::Step(1.f / 60, false);
    EXPECT_FALSE(tutorial->HoldsFinger()) << "loops " << loops;
    EXPECT_TRUE(tutorial->GetFinger()->isAvaliable());
    return order;
}

TEST_F(TutorialTest, ChainPlaysItsPassesThenCompletesOnce)
{
    // Three loops repeat both steps in turn, and the tutorial completes once at the end, not once
    // per pass. For a chain 0 and -1 mean a single pass, while -1 on a step means endless.
    struct Case {
        int loops;
        const char* order;
    } cases[] = {{3, "121212"}, {1, "12"}, {0, "12"}, {-1, "12"}};
    for (const Case& c : cases) {
        int completions = 0;
        EXPECT_EQ(PlayChain(c.loops, &completions), c.order) << "loops " << c.loops;
        EXPECT_EQ(completions, 1) << "loops " << c.loops;
    }
}

TEST_F(TutorialTest, NextStepMovesAlongTheChain)
{
    auto first = std::make_shared<Tap>(Engine::Vec3{0, 0, 0}, false);
    auto second = std::make_shared<Tap>(Engine::Vec3{3, 0, 0}, false);
    // Endless steps cannot finish by themselves, so each move in this test comes from NextStep.
    // The 5 s below confirm that the first one stays.
    first->SetLoops(-1);
    second->SetLoops(-1);
    int completions = 0;
    auto tutorial = FingerTutorial::Create({first, second});
    tutorial->OnComplete([&] { ++completions; });
    tutorial->Play(1);
    Seconds(5);
    EXPECT_EQ(tutorial->ActiveStep(), first.get());
    tutorial->NextStep();
    // The change happens inside NextStep: the new step is active and the finger is already in its
    // place without another frame.
    EXPECT_EQ(tutorial->ActiveStep(), second.get());
    EXPECT_EQ(tutorial->GetFinger()->gameObject().Position(), (Engine::Vec3{3, 0, 0}));
    tutorial->NextStep();
    EXPECT_EQ(completions, 1) << "next step on the last one ends the pass";
    EXPECT_FALSE(tutorial->HoldsFinger());
}

TEST_F(TutorialTest, OnlyOneHideTimerEverRuns)
{
    auto tap = std::make_shared<Tap>(Engine::Vec3{}, false);
    tap->SetLoops(-1);
    auto tutorial = FingerTutorial::Create(tap);
    int updates = 0;
    tutorial->OnUpdate([&] { ++updates; });
    tutorial->Play(1);
    tutorial->Hide();
    // The second Hide must replace the timer or leave the first one alone. Two timers would call
    // OnUpdate 20 times in the ten frames below.
    tutorial->Hide();
    EXPECT_FALSE(tutorial->GetFinger()->gameObject().ActiveSelf());
    EXPECT_FALSE(tutorial->IsPlaying());
    // Play and Hide may have called OnUpdate already, so counting starts afresh here, as it does
    // after Show and Stop.
    updates = 0;
    Frames(10);
    EXPECT_EQ(updates, 10) << "one hide timer, one call a frame";

    // Show has to end the hide timer as it resumes the step, or both would count and give 20.
    tutorial->Show();
    EXPECT_TRUE(tutorial->IsPlaying());
    EXPECT_TRUE(tutorial->GetFinger()->gameObject().ActiveSelf());
    updates = 0;
    Frames(10);
    EXPECT_EQ(updates, 10) << "only the step's own updates";

    tutorial->Stop();
    updates = 0;
    Frames(10);
    EXPECT_EQ(updates, 0);
}

TEST_F(TutorialTest, PoolHandsOutFreeFingersAndDropsDestroyedOnes)
{
    auto a = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    auto b = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    // Neither has played yet, but each holds its finger from Create on, so the pool must make a
    // second one.
    EXPECT_NE(a->GetFinger(), b->GetFinger());
    auto* first = a->GetFinger();
    a->Play(1);
    // A tap with one loop ends the tutorial after its animation, and only then is the finger free.
    // The next Create takes it back into use and does not make a third.
    Seconds(FingerUtils::TAP_ANIM_LENGTH + 0.1f);
    ASSERT_FALSE(a->HoldsFinger());
    auto c = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    EXPECT_EQ(c->GetFinger(), first);

    // A scene change destroys the fingers; the next search forgets them and makes a new one.
    for (const auto& finger : FingerManager::Fingers()) Engine::Destroy(finger->gameObject());
    // The destroyed objects go away during a frame, so one has to pass before the pool can tell
    // that its fingers are gone.
    Frames(1);
    auto d = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    ASSERT_TRUE(d->GetFinger());
    // Both old entries have been dropped, leaving only the new finger. Without that the list would
    // hold dead fingers and grow with each scene.
    EXPECT_EQ(FingerManager::Fingers().size(), 1u);
    b->Stop();  // its finger is gone: nothing to release, nothing to fail
    d->Play(1);
    EXPECT_TRUE(d->IsPlaying());
}

TEST_F(TutorialTest, StoppedTutorialNeverTouchesTheFingerAgain)
{
    auto a = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    a->Play(1);
    a->Stop();
    auto b = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{5, 0, 0}, false));
    // Stop releases the finger, but GetFinger still returns it. The pointer alone does not say who
    // owns the finger; HoldsFinger does.
    ASSERT_EQ(a->GetFinger(), b->GetFinger());
    b->Play(1);
    // These calls come from the tutorial that gave the finger up, and none may reach it. Stop
    // would free it, Hide would switch it off, and Play would move it to the origin.
    a->Stop();
    a->Hide();
    a->Play(2);
    EXPECT_FALSE(b->GetFinger()->isAvaliable()) << "a second Stop released another tutorial's finger";
    EXPECT_TRUE(b->GetFinger()->gameObject().ActiveSelf());
    EXPECT_EQ(b->GetFinger()->gameObject().Position(), (Engine::Vec3{5, 0, 0}));
}

TEST_F(TutorialTest, StoppingOrHidingADragAndDropDoesNotAdvanceItsChain)
{
    // Both ways of breaking off are tried on a new chain, since either one could be taken for the
    // end of the drag and start the tap.
    for (bool hide : {false, true}) {
        auto drag = std::make_shared<Qel::DragNDrop>(Engine::Vec3{0, 0, 0}, Engine::Vec3{2, 0, 0}, 1.f);
        auto tap = std::make_shared<Tap>(Engine::Vec3{4, 0, 0}, false);
        int tapStarts = 0, dragDone = 0;
        drag->OnComplete([&] { ++dragDone; });
        tap->OnStart([&] { ++tapStarts; });
        auto tutorial = FingerTutorial::Create({drag, tap});
        tutorial->Play(1);
        Seconds(0.5f);
        if (hide)
            tutorial->Hide();
        else
            tutorial->Stop();
        // Long enough for a drag that was still running to finish and for the tap to follow.
        Seconds(3);
        EXPECT_EQ(dragDone, 0) << (hide ? "hide" : "stop");
        EXPECT_EQ(tapStarts, 0) << (hide ? "hide" : "stop");
        EXPECT_EQ(tutorial->ActiveStep(), drag.get());
        // A hidden tutorial still holds its finger, so it is released before the next round. After
        // the stop round this second Stop changes nothing.
        tutorial->Stop();
    }
}

TEST_F(TutorialTest, WithoutATemplateNoTutorialIsBuilt)
{
    // The new roots do not contain the finger template. Loaded resources and the world are dropped
    // as well, so Init has to search for it again and cannot use an earlier one.
    Engine::Resources::SetRoots({root / "content"});
    Engine::Resources::Clear();
    Engine::World::Shutdown();
    EXPECT_FALSE(FingerManager::Init());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "FingerTutorial/Prefabs/FingerPrefab"));
    EXPECT_THROW(FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false)), std::logic_error);
    // No template exists here either, yet the error is the more specific invalid_argument. The
    // empty list is therefore refused before a finger is looked for.
    EXPECT_THROW(FingerTutorial::Create(std::vector<FingerTutorial::Step>{}), std::invalid_argument);
}

}  // namespace
