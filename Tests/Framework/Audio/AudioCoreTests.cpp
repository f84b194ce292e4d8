// The audio core over the loopback device: groups and their saved state, play requests and their
// handles, sequences, the duplicate and solo rules, the play gate of a transition and fades.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioCoreLinks.h"
#include "Framework/Audio/AudioStream.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Audio/ButtonClickSound.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Timing/RoutineHost.h"
#include "Tests/Framework/Audio/AudioFixture.h"

namespace Qel::Audio {
namespace {

using Engine::LogLevel;

// Exercises playback from request to end: chained calls build a request, Start() returns a handle,
// and the frames that follow move the sound on, run its stop or completion actions and free its
// stream for the group to use again. Handles outlive their sounds and still answer. Groups, saved
// preferences, the time scale and the links for muting, loading and screen cover are shared state,
// so tests set them before the calls that read them. The last test reaches the same path through a
// click component.
TEST_F(AudioTest, GroupsComeFromTheSettingsAndTheirSavedState)
{
    auto saved = QelSettings::Settings().audio_groups;
    QelSettings::Settings().audio_groups.push_back({false, false, 0.5f});
    Engine::Preferences::SetFloat("qelgroupvolumeId 3", 0.25f);
    Engine::Preferences::SetInt("qelgroupmutedId 3", 1);
    Engine::Preferences::SetFloat(AudioControllerBase::mainVolumePref, 0.005f);
    bool told = false;
    AudioCoreLinks::SetMuteSoundsSink([&](bool muted) { told = muted; });

    ASSERT_EQ(AudioControllerBase::GroupCount(), 4);
    EXPECT_EQ(AudioControllerBase::GetGroup(2).Name(), "MUSIC");
    auto& fourth = AudioControllerBase::GetGroup(3);
    EXPECT_EQ(fourth.Name(), "Id 3");
    EXPECT_FLOAT_EQ(fourth.Volume(), 0.25f);
    EXPECT_TRUE(fourth.IsMuted());
    EXPECT_NE(Engine::GameObject::FindByName("[Id 3] SoundSources"), nullptr);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(0).Volume(), 1.f);
    EXPECT_FALSE(AudioControllerBase::GetGroup(0).IsMuted());
    EXPECT_TRUE(told) << "a main volume under 0.01 mutes the adverts";
    EXPECT_EQ(AudioControllerBase::GetGroups(true).size(), 1u);
    QelSettings::Settings().audio_groups = saved;
}

// The same value is set twice. Without saving, neither the preference nor the adverts hear of it;
// with saving, both do, even though the volume itself has not changed.
TEST_F(AudioTest, MainVolumeSavesOnlyWhenAskedAndTellsTheAdverts)
{
    bool muted = false;
    AudioCoreLinks::SetMuteSoundsSink([&](bool m) { muted = m; });
    AudioControllerBase::SetVolume(0.005f, false);
    EXPECT_FALSE(muted);
    EXPECT_FALSE(Engine::Preferences::HasKey(AudioControllerBase::mainVolumePref));
    AudioControllerBase::SetVolume(0.005f, true);
    EXPECT_TRUE(muted);
    EXPECT_TRUE(ADS::Core::AdsInterop::MuteSounds());
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(AudioControllerBase::mainVolumePref), 0.005f);
    // Muting is a switch beside the volume and by itself makes the sounds count as disabled.
    AudioControllerBase::Mute(true);
    EXPECT_TRUE(AudioControllerBase::IsMuted());
    EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(AudioTest, NaturalEndRunsStopActionsThenCompletionAndReusesTheStream)
{
    std::vector<std::string> order;
    // The actions are hung on the request, and Start() closes the chain by turning it into a
    // handle.
    auto sound = AudioControllerBase::Play({"b"})
                     .OnStop([&] { order.emplace_back("stop"); })
                     .OnComplete([&] { order.emplace_back("complete"); })
                     .Start();
    ASSERT_TRUE(sound.IsPlaying());
    EXPECT_NEAR(sound.Length(), 0.25f, 0.01f);
    float took = StepUntil([&] { return !order.empty(); });
    // The tolerance allows for whole frames: the end is noticed on a step and not at the exact
    // 0.25 seconds.
    EXPECT_NEAR(took, 0.25f, 0.06f);
    EXPECT_EQ(order, (std::vector<std::string>{"stop", "complete"}));
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1f) << "a dead handle gives its fixed answers";
    EXPECT_TRUE(sound == PlayingSound::Empty);

    // The first sound is over, so its stream is idle and the group still has one element. A second
    // stream would be needed if the two overlapped.
    AudioControllerBase::Play({"a"}).Start();
    EXPECT_EQ(AudioControllerBase::GetGroup(0).Elements().size(), 1u) << "an idle pooled stream is taken again";
}

TEST_F(AudioTest, StopRunsOnlyStopActionsAndActionsOnADeadHandleRunNextFrame)
{
    int stops = 0, completes = 0;
    auto sound = AudioControllerBase::Play({"long"}).OnStop([&] { ++stops; }).OnComplete([&] { ++completes; }).Start();
    Frames(3);
    sound.Stop();
    // Stopping twice must not run the stop action twice.
    sound.Stop();
    // Waits long after the stop, to show that the completion is dropped and not just late.
    Frames(300);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(completes, 0);

    // The sound is gone, yet the action is not lost: it waits for the next frame, so a caller is
    // not called back from inside its own call.
    sound.OnComplete([&] { ++completes; });
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(AudioTest, MissingSoundPlaysNothingAndItsActionsRunNextFrameCompletionFirst)
{
    std::vector<std::string> order;
    // The request finds no clip, but code waiting on its actions must still go on. They run a
    // frame later, completion before stop, the reverse of a natural end.
    auto sound = AudioControllerBase::Play({"nothing"})
                     .OnStop([&] { order.emplace_back("stop"); })
                     .OnComplete([&] { order.emplace_back("complete"); })
                     .Start();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(Logged(LogLevel::Error, "nothing"));
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"complete", "stop"}));

    AudioControllerBase::Play(std::vector<std::string>{});
    EXPECT_TRUE(Logged(LogLevel::Error, "ArgumentNull - Audio clip names can not be empty!"));
    // "||1" is a pause and not a name, so a list of unknown names around it has nothing to play.
    AudioControllerBase::Play({"x", "||1", "y"});
    EXPECT_TRUE(Logged(LogLevel::Error, "No sound was found for a queue! Sound Names: x, ||1, y"));
}

TEST_F(AudioTest, NameListsReadPausesBetweenAndAfterClips)
{
    // The list has one slot before each clip and one after the last. "a" has nothing before it,
    // giving 0; "||0.5" falls between a and b, and the missing clip leaves it there; "||1" follows
    // b. "||zz" holds no number and adds nothing.
    auto request = AudioControllerBase::Play({"a", "||0.5", "missing", "b", "||1", "||zz"});
    ASSERT_EQ(request.Clips().size(), 2u);
    EXPECT_EQ(request.IntervalList(), (std::vector<float>{0.f, 0.5f, 1.f}));
    // Added slot by slot from the front: 0 + 1, 0.5 + 1, and the last stays 1 because two values
    // were given for three slots.
    request.AddIntervals({1.f, 1.f});
    EXPECT_EQ(request.IntervalList(), (std::vector<float>{1.f, 1.5f, 1.f}));
}

TEST_F(AudioTest, SequenceWithLoopsPlaysEachPassAndKeepsItsLength)
{
    int completes = 0;
    auto sound = AudioControllerBase::Play({"a", "||0.3", "b"}).Loops(2).OnComplete([&] { ++completes; }).Start();
    ASSERT_TRUE(sound.IsSequence());
    float length = sound.TimeLeft();
    // One pass is 0.5 + 0.3 + 0.25 = 1.05 seconds, with a fixed 0.1 on top. The two loops are not
    // multiplied in.
    EXPECT_NEAR(length, 0.1f + 0.5f + 0.3f + 0.25f, 0.05f);
    Frames(30);
    // For a sequence TimeLeft() does not count down: after 30 frames it is still the full length.
    EXPECT_FLOAT_EQ(sound.TimeLeft(), length);
    // With true the clips still to come are searched too; with false just the one playing now.
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("b", true));
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("b", false)) << "the current clip is a";
    // The 0.5 makes up for the 30 frames already run. Both passes together take 2 * 1.05 = 2.1
    // seconds.
    float took = 0.5f + StepUntil([&] { return completes > 0; });
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(took, 2 * (0.5f + 0.3f + 0.25f), 0.2f);
}

TEST_F(AudioTest, EndlessSequenceNeverCompletes)
{
    int completes = 0;
    auto sound = AudioControllerBase::Play({"b", "b"}).Loops(-1).OnComplete([&] { ++completes; }).Start();
    // One pass of two quarter-second clips takes 0.5 seconds, so about four passes fit in here
    // without a completion.
    RunFor(2.f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.Loop());
    EXPECT_EQ(completes, 0);
}

TEST_F(AudioTest, VoicesJoinARunningDuplicateAndSoloMusicStopsTheOther)
{
    // The second request for the same voice gets a handle equal to the first, and the group keeps
    // a single stream.
    auto first = AudioControllerBase::PlayVoice("long");
    auto second = AudioControllerBase::PlayVoice("long");
    EXPECT_TRUE(first == second);
    EXPECT_EQ(AudioControllerBase::GetGroup(1).Elements().size(), 1u);

    auto music = AudioController::PlaySound("a", StreamGroup::MUSIC, 1, true);
    auto other = AudioController::PlaySound("long", StreamGroup::MUSIC);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());

    // Even an empty completion action protects the sound: its presence is what counts, since
    // stopping would skip it.
    other.OnComplete([] {});
    auto third = AudioController::PlaySound("b", StreamGroup::MUSIC);
    EXPECT_TRUE(other.IsPlaying()) << "a sound awaiting its end survives a solo start";
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_TRUE(Logged(LogLevel::Error, "cannot be stopped due to SOLO playback"));
}

TEST_F(AudioTest, SettingsAfterStartAreRefusedOrReachTheSound)
{
    auto request = AudioControllerBase::Play({"long"});
    auto sound = request.Start();
    // The group is fixed once the sound has started, so that change is logged and ignored, while
    // the volume goes through to the playing sound in the same chain.
    request.Group(2).Volume(0.5f);
    EXPECT_TRUE(Logged(LogLevel::Error, "Can't be changed Group after start"));
    EXPECT_EQ(request.GroupIndex(), 0);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
    AudioControllerBase::GetGroup(0).SetVolume(0.5f);
    ASSERT_NE(sound.TryGetSource(), nullptr);
    // The factors multiply to 0.2. The two halves are the sound's own volume and its group's, both
    // set above; the 0.8 is not set in this test.
    EXPECT_FLOAT_EQ(sound.TryGetSource()->Volume(), 0.8f * 0.5f * 0.5f);
    // Muting the group reaches a source that is already playing, not just later ones.
    AudioControllerBase::GetGroup(0).Mute(true);
    EXPECT_TRUE(sound.TryGetSource()->Mute());
}

TEST_F(AudioTest, StartTimeWrapsAndUnmanagedClipsPlayOnUntilStopped)
{
    // A start past the end wraps round by whole clip lengths, which leaves second 1 of the
    // requested 7.
    auto sound = AudioControllerBase::Play({"long"}).StartTime(7).Start();
    EXPECT_NEAR(sound.Time(), 1.f, 0.01f);
    sound.Stop();

    // The clip lasts 0.25 seconds, yet the handle still counts as playing after a full second,
    // because its natural end no longer stops it. Whoever starts such a sound has to stop it.
    auto held = AudioControllerBase::Play({"b"}).DisableManagedStopCall().Start();
    RunFor(1.f);
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_EQ(AudioControllerBase::GetGroup(0).GetAllPlaying().size(), 1u);
    held.Stop();
    EXPECT_FALSE(AudioControllerBase::GetGroup(0).IsSoundPlayingAny());
}

TEST_F(AudioTest, ScreenCoverReleasesSoundsButMusicAndClosesTheGateUntilHalfLoaded)
{
    bool loading = true;
    // The query captures the variable by reference, so the test can end the transition later by
    // changing it.
    AudioCoreLinks::SetLoadingLevelQuery([&] { return loading; });
    auto fx = AudioControllerBase::Play({"long"}).Start();
    auto music = AudioControllerBase::PlayMusic("long");
    // Covering the screen does two things: it stops sounds outside the music group, and it closes
    // the gate to new ones.
    AudioCoreLinks::ScreenObscured();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());

    int stops = 0, completes = 0;
    // A request refused by the gate drops its completion and delays its stop action by a second,
    // whereas an action added to the returned handle runs on the next frame.
    auto refused = AudioControllerBase::Play({"a"}).OnStop([&] { ++stops; }).OnComplete([&] { ++completes; }).Start();
    EXPECT_FALSE(refused.IsPlaying());
    int chained = 0;
    refused.OnComplete([&] { ++chained; });
    Frames(1);
    EXPECT_EQ(chained, 1);
    RunFor(1.1f);
    EXPECT_EQ(stops, 1) << "the stop action of a refused request runs a second later";
    EXPECT_EQ(completes, 0);

    // The gate opens in the second half of the loading: 0.4 leaves it shut, 0.6 opens it.
    AudioCoreLinks::LoadProgressChanged(0.4f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    AudioCoreLinks::LoadProgressChanged(0.6f);
    EXPECT_TRUE(AudioControllerBase::IsValidPlay());
    AudioCoreLinks::ScreenObscured();
    // The cover has just shut the gate again. No progress is reported this time, so it is the end
    // of the loading alone that opens it.
    loading = false;
    EXPECT_TRUE(AudioControllerBase::IsValidPlay()) << "an ended transition opens the gate";

    // With the release turned off, the same cover leaves an ordinary sound playing.
    AudioControllerBase::ReleaseOnChangeScene(false);
    auto kept = AudioControllerBase::Play({"long"}).Start();
    AudioCoreLinks::ScreenObscured();
    EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(AudioTest, GroupFadeStepsInRealTimeEvenWhenTimeStands)
{
    auto& fx = AudioControllerBase::GetGroup(0);
    std::vector<float> told;
    fx.OnGroupVolumeChanged.emplace_back([&](float v) { told.push_back(v); });
    // Scaled time stands still and the listener is paused, so a fade that moves at all must be
    // counting real time.
    Engine::Time::SetTimeScale(0);
    AudioControllerBase::Pause(true);
    fx.SetVolume(0, 1.f, true);
    // The first of five steps is taken inside the call, bringing the volume from 1 to 0.8 straight
    // away.
    EXPECT_FLOAT_EQ(fx.Volume(), 0.8f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("qelgroupvolumeFX", 1), 0.f) << "the target is saved at once";
    RunFor(1.05f);
    EXPECT_NEAR(fx.Volume(), 0.f, 1e-5f);
    ASSERT_EQ(told.size(), 5u);
    // Each step scales the volume reached so far: 1 * 0.8 = 0.8, then 0.8 * 0.6 = 0.48, and so on
    // down to a factor of 0 at the fifth. The fade is therefore not a straight line.
    EXPECT_NEAR(told[1], 0.6f * 0.8f, 1e-5f);
    // The time scale is global and would otherwise stay at 0 for later tests.
    Engine::Time::SetTimeScale(1);
}

TEST_F(AudioTest, StopByNameCountsAndFadesAndStopAllCountsIdleStreams)
{
    auto& fx = AudioControllerBase::GetGroup(0);
    // An empty name matches nothing; it does not stand for every sound.
    EXPECT_EQ(fx.StopSound(""), 0);
    auto one = AudioControllerBase::Play({"long"}).Start();
    auto two = AudioControllerBase::Play({"long"}).Start();
    AudioControllerBase::Play({"b"}).Start();
    EXPECT_EQ(AudioControllerBase::StopSound("LONG", 0.5f), 2) << "names compare without case";
    EXPECT_TRUE(one.IsPlaying()) << "a fading stop lets the sound fade first";
    float took = StepUntil([&] { return !one.IsPlaying(); });
    EXPECT_NEAR(took, 0.5f, 0.1f);

    int reported = -1;
    // Listeners get the count by reference, so this one reads the number of streams the call
    // covered.
    fx.OnStopSound.emplace_back([&](std::string_view, int& count) { reported = count; });
    fx.StopSounds();
    // By now the two faded sounds and the quarter-second "b" are all over. Their three streams are
    // counted all the same.
    EXPECT_EQ(reported, 3);
}

TEST_F(AudioTest, WaitingOnAHandleLastsUntilTheSoundEnds)
{
    struct Waiter {
        static Engine::Routine Run(PlayingSound sound, bool* done)
        {
            auto wait = sound.Wait();
            co_await wait;
            *done = true;
        }
    };
    bool done = false;
    // The coroutine gets the handle by value and the flag by pointer. The flag lives in this test,
    // which steps the routine to its end before leaving.
    RoutineHost::Start(Waiter::Run(AudioControllerBase::Play({"a"}).Start(), &done));
    // Ten frames are well short of the clip's 0.5 seconds, so the wait must still be holding.
    Frames(10);
    EXPECT_FALSE(done);
    StepUntil([&] { return done; }, 1.f);
    EXPECT_TRUE(done);
}

TEST_F(AudioTest, FacadeNameListWithIntervalPausesBeforeEveryClip)
{
    int completes = 0;
    // The interval turns even a single clip into a sequence, made of the pause and then the clip.
    auto sound = AudioController::PlaySound(std::vector<std::string>{"b"}, StreamGroup::FX, 0.5f);
    ASSERT_TRUE(sound.IsSequence());
    sound.OnComplete([&] { ++completes; });
    // Started, but silent so far: the pause comes first. The completion is then due after 0.5 +
    // 0.25 = 0.75 seconds.
    EXPECT_FALSE(AudioControllerBase::GetGroup(0).Elements().front()->Source()->IsPlaying());
    float took = StepUntil([&] { return completes > 0; });
    EXPECT_NEAR(took, 0.75f, 0.1f);
}

}  // namespace
}  // namespace Qel::Audio

namespace Qel {
namespace {

TEST_F(AudioTest, ClickSoundPlaysThroughAPausedListener)
{
    // Registered under the name by which the sound is looked up in the group after the click.
    Clip("Button - Click", 0.2f);
    auto& object = Engine::GameObject::Create("Button");
    auto& click = object.AddComponent<ButtonClickSound>();
    // Paused before the click, so the sound has to start as well as run under the pause.
    Audio::AudioControllerBase::Pause(true);
    Engine::PointerEventData e;
    click.OnPointerClick(e);
    auto sound = Audio::AudioControllerBase::GetGroup(0).GetPlaying("Button - Click");
    ASSERT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.IgnoreListenerPause());
    // The clip lasts 0.2 seconds. If the pause held it back, stepping would run to its limit of 1
    // second and fail the comparison with 0.5.
    EXPECT_TRUE(StepUntil([&] { return !sound.IsPlaying(); }, 1.f) < 0.5f);
}

}  // namespace
}  // namespace Qel
