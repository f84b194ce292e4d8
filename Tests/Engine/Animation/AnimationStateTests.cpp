/*
 * Steps a small figure by chosen amounts of time and checks its bones, its current entries and the
 * order of its callbacks. The expected values follow from the fixture's motions: wave lasts 1 s
 * and turns the arm from 90 upwards by 90 degrees a second, joy lasts 0.5 s and turns it from 60
 * to 30, and talk lasts 0.5 s with an event at 0.25 s. A change of motion blends for 0.2 s unless
 * told otherwise, so a test that wants a pure pose steps past that. Recorder turns the callbacks
 * into text, so that whole sequences can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"
#include "SkeletonFixture.h"

namespace Engine::Testing {
namespace {

// Writes down every callback as "kind name".
struct Recorder {
    std::vector<std::string> lines;

    void Listen(AnimationState& state)
    {
        // The listener keeps a pointer to this recorder, so the recorder must stay where it is for
        // as long as the state may call back.
        state.SetListener([this](TrackEventKind kind, TrackEntry& entry, const SkeletonEvent* event) {
            // Indexed by the enum's value, so the names must stand in the order of TrackEventKind.
            const char* kinds[] = {"start", "complete", "end", "event"};
            std::string line = std::string(kinds[static_cast<int>(kind)]) + " " + entry.Name();
            if (event) line += " " + event->name;
            lines.push_back(line);
        });
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

TEST(AnimationState, SetReturnsAnEntryWithNameDurationAndItsOwnTimeScale)
{
    Figure f;
    TrackEntryRef entry = f.state.SetAnimation(0, "wave", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Name(), "wave");
    EXPECT_FLOAT_EQ(entry->Duration(), 1);
    EXPECT_FLOAT_EQ(f.state.SetAnimation(0, "joy", false)->Duration(), 0.5f);  // the last key

    f.state.SetAnimation(0, "wave", true)->timeScale = 2;
    // A quarter second at double speed is 0.5 s into wave: 90 + 90 * 0.5 = 135. It is also longer
    // than the blend from joy, which therefore leaves no trace.
    f.Step(0.25f);
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 135);
    f.state.timeScale = 0;  // the whole figure paused
    f.Step(1);
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 135);

    Log::ResetProblemCount();
    // An unknown name gives an empty handle and one logged problem, and the track goes on with
    // what it was playing.
    EXPECT_FALSE(f.state.SetAnimation(0, "no_such_motion", true));
    EXPECT_EQ(Log::ProblemCount(), 1);
    EXPECT_EQ(f.state.GetCurrent(0)->Name(), "wave");
}

TEST(AnimationState, QueuedEntryFollowsWithCompleteThenEndThenStart)
{
    Figure f;
    Recorder r;
    r.Listen(f.state);
    f.state.SetAnimation(0, "joy", false);
    // A delay of 0 means the end of the entry before, here 0.5 s. The two steps of 0.3 s reach 0.6
    // s, so the change falls inside the second one.
    TrackEntryRef next = f.state.AddAnimation(0, "wave", true, 0);
    int ownCompletes = 0;
    next->onComplete = [&](TrackEntry&) { ++ownCompletes; };
    f.Step(0.3f);
    EXPECT_EQ(f.state.GetCurrent(0)->Name(), "joy");
    f.Step(0.3f);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"start joy", "complete joy", "end joy", "start wave"}));
    ASSERT_EQ(f.state.GetCurrent(0), next);
    EXPECT_NEAR(next->trackTime, 0.1f, 1e-5f);  // what the frame ran past the end of joy
    f.Step(1);
    EXPECT_EQ(ownCompletes, 1);

    // A delay counts on the clock of the entry before; a negative one counts back from its end.
    Figure g;
    g.state.SetAnimation(0, "wave", true);
    g.state.AddAnimation(0, "joy", false, 0.4f);
    // Joy starts at 0.4 s, and talk 0.1 s before joy's end, at 0.4 + 0.5 - 0.1 = 0.8 s. The steps
    // below stop at 0.3, 0.5, 0.75 and 0.85 s, on either side of both changes.
    g.state.AddAnimation(0, "talk", false, -0.1f);
    g.Step(0.3f);
    EXPECT_EQ(g.state.GetCurrent(0)->Name(), "wave");
    g.Step(0.2f);
    EXPECT_EQ(g.state.GetCurrent(0)->Name(), "joy");
    g.Step(0.25f);
    EXPECT_EQ(g.state.GetCurrent(0)->Name(), "joy");
    g.Step(0.1f);
    EXPECT_EQ(g.state.GetCurrent(0)->Name(), "talk");
}

TEST(AnimationState, FinishedOneShotHoldsItsLastPoseAndStaysCurrent)
{
    Figure f;
    Recorder r;
    r.Listen(f.state);
    TrackEntryRef joy = f.state.SetAnimation(0, "joy", false);
    // Six seconds, twelve times joy's length: completion must still be reported once, and no end,
    // since nothing has replaced the entry.
    for (int i = 0; i < 20; ++i) f.Step(0.3f);
    ASSERT_TRUE(joy);
    EXPECT_EQ(f.state.GetCurrent(0), joy);
    EXPECT_TRUE(joy->IsComplete());
    EXPECT_FLOAT_EQ(f.BoneNamed("hip").y, 60);
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 30);
    EXPECT_EQ(r.Count("complete joy"), 1);
    EXPECT_EQ(r.Count("end joy"), 0);
}

TEST(AnimationState, ChangeOfMotionBlendsWithoutAJump)
{
    // The run without a blend is the control: it proves that the measurement would notice a jump.
    // There the arm drops from 135 to joy's first value, 60, a step of 75 degrees.
    for (bool blended : {true, false}) {
        Figure f;
        f.state.SetAnimation(0, "wave", true);
        f.Step(0.5f);
        float before = f.BoneNamed("arm").rotation;  // 135
        TrackEntryRef joy = f.state.SetAnimation(0, "joy", false);
        if (!blended) joy->mixDuration = 0;
        EXPECT_FLOAT_EQ(joy->mixDuration, blended ? 0.2f : 0.f);
        // Poses the new motion with no time passed, so a jump at the very moment of the change is
        // measured too.
        f.Step(0);
        float largest = std::fabs(f.BoneNamed("arm").rotation - before);
        float last = f.BoneNamed("arm").rotation;
        // Thirty frames of 1/60 s make 0.5 s, which is past the blend and just at joy's end.
        for (int frame = 0; frame < 30; ++frame) {
            f.Step(1.f / 60);
            largest = std::max(largest, std::fabs(f.BoneNamed("arm").rotation - last));
            last = f.BoneNamed("arm").rotation;
        }
        if (blended)
            EXPECT_LT(largest, 12.f);  // some 90 degrees spread over a fifth of a second
        else
            EXPECT_GT(largest, 70.f);
        // Once the blend is over the pose is joy's own: its last frame.
        EXPECT_NEAR(f.BoneNamed("arm").rotation, 30, 1e-3f);
        EXPECT_NEAR(f.BoneNamed("hip").y, 60, 1e-3f);
    }
}

TEST(AnimationState, UpperTrackFadesInAndOutOverTheBaseTrack)
{
    Figure f;
    f.state.SetAnimation(0, "wave", true);
    f.Step(0.5f);
    f.state.SetAnimation(1, "joy", false);
    f.Step(0);
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 135);  // the upper track has not shown yet
    // The fade-in is over after 0.2 s, so the arm shows joy alone at 0.3 s, 60 - 30 * 0.6 = 42,
    // although wave below it stands at 162.
    f.Step(0.3f);
    EXPECT_NEAR(f.BoneNamed("arm").rotation, 90 - 30 - 30 * 0.6f, 1e-3f);  // joy's own value wins

    TrackEntryRef fade = f.state.SetEmptyAnimation(1, 0.1f);
    ASSERT_TRUE(fade);
    // Half of the 0.1 s fade: wave is at 0.85 s (166.5) and joy at 0.35 s (39), so the arm should
    // be midway, near 102.75.
    f.Step(0.05f);
    float wave = 90 + 90 * 0.85f;
    float joy = 90 - 30 - 30 * 0.7f;
    EXPECT_NEAR(f.BoneNamed("arm").rotation, joy + (wave - joy) * 0.5f, 0.5f);
    // Now 0.11 s into the fade: the upper track has emptied itself, its handle is dead, and the
    // arm is wave's alone at 0.91 s.
    f.Step(0.06f);
    EXPECT_FALSE(f.state.GetCurrent(1));
    EXPECT_FALSE(fade);
    EXPECT_NEAR(f.BoneNamed("arm").rotation, 90 + 90 * 0.91f, 1e-3f);
}

TEST(AnimationState, EventsAndCompletionsComeOncePerLoopWhateverTheFrameLength)
{
    struct Case {
        float step;
        int steps;
    };
    // 2.125 s of a 0.5 s loop with its event at 0.25 s.
    for (Case c : {Case{0.125f, 17}, {0.425f, 5}, {2.125f, 1}}) {
        // All three cases add up to 2.125 s, in short steps, in steps that straddle the loop's end
        // and in one step over four loops. Events are due at 0.25, 0.75, 1.25 and 1.75 s and
        // completions at 0.5, 1, 1.5 and 2 s, four of each.
        Figure f;
        Recorder r;
        r.Listen(f.state);
        std::vector<SkeletonEvent> heard;
        f.state.SetAnimation(0, "talk", true)->onEvent = [&](TrackEntry&, const SkeletonEvent& e) {
            heard.push_back(e);
        };
        for (int i = 0; i < c.steps; ++i) f.Step(c.step);
        EXPECT_EQ(r.Count("event talk talk"), 4) << "steps of " << c.step;
        EXPECT_EQ(r.Count("complete talk"), 4) << "steps of " << c.step;
        ASSERT_EQ(heard.size(), 4u);
        EXPECT_EQ(heard[0].intValue, 3);
        EXPECT_EQ(heard[0].stringValue, "hello");
    }
    // A one-shot's events come once.
    Figure f;
    Recorder r;
    r.Listen(f.state);
    f.state.SetAnimation(0, "talk", false);
    for (int i = 0; i < 10; ++i) f.Step(0.2f);
    EXPECT_EQ(r.Count("event talk talk"), 1);
    // The mouth keys play on every loop.
    f.state.SetAnimation(0, "talk", true);
    // The checks fall at 0.1, 0.4 and 0.7 s. The last is 0.2 s into the second loop, so the mouth
    // must have opened again.
    f.Step(0.1f);
    EXPECT_EQ(f.skeleton.FindSlot("mouth")->attachmentName, "mouth_open");
    f.Step(0.3f);
    EXPECT_EQ(f.skeleton.FindSlot("mouth")->attachmentName, "mouth_closed");
    f.Step(0.3f);
    EXPECT_EQ(f.skeleton.FindSlot("mouth")->attachmentName, "mouth_open");
}

TEST(AnimationState, HandleToAnEndedEntryIsEmptyAndThrowsOnUse)
{
    Figure f;
    Recorder r;
    r.Listen(f.state);
    TrackEntryRef wave = f.state.SetAnimation(0, "wave", true);
    f.Step(0.1f);
    f.state.SetAnimation(0, "joy", false);
    EXPECT_TRUE(wave);  // still shown while joy blends in
    // The end is reported when the entry is replaced, not when it has faded out; the handle lives
    // on until the blend is over.
    EXPECT_EQ(r.Count("end wave"), 1);
    f.Step(0.3f);
    EXPECT_FALSE(wave);
    EXPECT_EQ(wave.Get(), nullptr);
    EXPECT_THROW(wave->timeScale = 2, std::logic_error);

    f.state.ClearTrack(0);
    EXPECT_FALSE(f.state.GetCurrent(0));
    EXPECT_EQ(r.Count("end joy"), 1);
    f.Step(0.1f);  // an empty track poses the setup
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 90);
}

TEST(AnimationState, CallbacksMaySetAnimationsAndTheirFaultsAreLogged)
{
    Figure f;
    // As the scripts do: when the one-shot completes, go back to idling.
    f.state.SetListener([&](TrackEventKind kind, TrackEntry& entry, const SkeletonEvent*) {
        // Changes the track from inside the callback, while the state is still in its update, so
        // this must not upset the step in progress.
        if (kind == TrackEventKind::Complete && entry.Name() == "joy") f.state.SetAnimation(0, "wave", true);
        if (kind == TrackEventKind::Start && entry.Name() == "talk") throw std::runtime_error("script fault");
    });
    f.state.SetAnimation(0, "joy", false);
    f.Step(0.6f);
    EXPECT_EQ(f.state.GetCurrent(0)->Name(), "wave");

    Log::ResetProblemCount();
    // The listener throws during this call. The fault is logged once and does not reach the
    // caller, and the new entry stays in place.
    EXPECT_TRUE(f.state.SetAnimation(0, "talk", true));
    EXPECT_EQ(Log::ProblemCount(), 1);
    f.Step(0.1f);
    EXPECT_EQ(f.state.GetCurrent(0)->Name(), "talk");
}

TEST(AnimationState, StartingAtAnotherFrame)
{
    Figure f;
    TrackEntryRef wave = f.state.SetAnimation(0, "wave", true);
    // The time can be set by hand after the start. As the track was empty before, there is no
    // blend, and a step of 0 shows the pose at 0.5 s at once.
    wave->trackTime = 0.5f;
    f.Step(0);
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 135);
}

}  // namespace
}  // namespace Engine::Testing
