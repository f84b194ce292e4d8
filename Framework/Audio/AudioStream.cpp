/*
 * Drives one engine audio source through the life of a sound. Play copies the handler's wishes
 * onto the source, then either plays a single clip, whose end EndMonitor can watch, or starts
 * AudioSequenceStream::Run to step through clips and pauses. Both routines poll KeepWaitingForEnd
 * once a frame and finish in CompleteStream, which goes through Stop(), where fade, monitor and
 * sequence are torn down together. The stream keeps its own volume, mute and pitch apart from the
 * group's and combines the two when it writes to the source.
 */
#include "Framework/Audio/AudioStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioHandler.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Audio/PlayingSound.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/Utils/Utils.h"

namespace Qel::Audio {

using Utility::QelDebugExtensions;

namespace {
// Ignores case. The size test must come first because std::equal reads as many characters from b
// as a holds. The casts are needed because std::tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

AudioStream::AudioStream(Engine::AudioSource* src, AudioStreamContainer& owner) : source(src), container(&owner)
{
    if (src) src->SetPlayOnAwake(false);
}

AudioStream::~AudioStream() = default;

void AudioStream::SetVolume(float value)
{
    // Kept without the group's factor so that OnGroupVolume can work out the source's volume again
    // later. With a group factor of 0.5, a value of 0.8 puts 0.4 on the source and leaves
    // volumeSelf at 0.8.
    volumeSelf = value;
    if (auto* s = Source()) s->SetVolume(container->VolumeMultiplierForStreams() * value);
}

void AudioStream::SetMute(bool value)
{
    muteSelf = value;
    // Either mute silences the source, so clearing the stream's own mute has no audible effect
    // while the group is muted.
    if (auto* s = Source()) s->SetMute(value || container->IsMuted());
}

void AudioStream::SetPitch(float value)
{
    pitchSelf = value;
    ApplyPitch();
}

void AudioStream::ApplyPitch()
{
    auto* s = Source();
    if (!s) return;
    // A source that ignores the listener pause is also left out of time scaling. In a group that
    // handles the time scale, a pitch of 1.2 at scale 0.5 reaches other sources as 0.6, while
    // pitchSelf stays 1.2.
    bool scaled = container->HandleTimeScale() && !s->IgnoreListenerPause();
    s->SetPitch(scaled ? pitchSelf * Engine::Time::TimeScale() : pitchSelf);
}

void AudioStream::SetOutputMixerGroup(Engine::AudioMixerGroup* group)
{
    if (auto* s = Source()) s->SetMixerGroup(group);
}

float AudioStream::GetTimeLeft() const
{
    if (!playing) return 0.1f;
    if (sequence) return sequence->length;
    auto* s = Source();
    if (!s || !s->Clip() || pitchSelf == 0) return 0.1f;
    return s->Clip()->Length() / pitchSelf - s->Time();
}

float AudioStream::GetLength() const
{
    if (playing && sequence) return sequence->length;
    auto* s = Source();
    if (!s || !s->Clip()) return 0;
    float pitch = std::abs(pitchSelf);
    // The absolute pitch gives a clip played backwards a positive length: 10 s at pitch -2 lasts 5
    // s. Pitch 0 yields 0 instead of a division by zero.
    return pitch > 0 ? s->Clip()->Length() / pitch : 0.f;
}

bool AudioStream::IsPlayingClip(std::string_view clipName, bool searchInWholeSequence) const
{
    if (!playing) return false;
    if (searchInWholeSequence && sequence) {
        for (auto& c : sequence->clips)
            if (c && SameName(c->Name(), clipName)) return true;
        return false;
    }
    // Compares with the clip now on the source, so clips of a sequence that are not on it at the
    // moment do not match here.
    return SameName(GetClipName(), clipName);
}

std::string AudioStream::GetClipName() const
{
    auto* s = Source();
    return s && s->Clip() ? s->Clip()->Name() : std::string();
}

bool AudioStream::IsAttachedTo(const Engine::GameObject& object) const
{
    auto* s = Source();
    return s && &s->gameObject() == &object;
}

bool AudioStream::IsPooled() const
{
    auto* holder = container->Holder();
    return holder && IsAttachedTo(*holder);
}

void AudioStream::Stop(float fadeDuration)
{
    auto* s = Source();
    if (!s) {
        Stop();
        return;
    }
    // A source that does not loop may end before a long fade does, so the fade is cut to the time
    // left: 3 s asked with 1.2 s to go becomes 1.2 s. A duration of 0 stops the stream within this
    // call, through the immediate path of SetSmoothVolume.
    if (!s->Loop()) fadeDuration = std::min(fadeDuration, GetTimeLeft());
    SetSmoothVolume(fadeDuration, 0, {[self = weak_from_this()] {
                        if (auto stream = self.lock()) stream->Stop();
                    }});
}

void AudioStream::Stop()
{
    // Makes a repeated stop harmless, including one made by a stop listener: those run last, when
    // playing is already false.
    if (!playing) return;
    // Kept alive through the listeners: unbinding may drop the group's reference.
    auto self = shared_from_this();
    RoutineHost::Stop(smoothVolumeChange);
    smoothVolumeChange = {};
    if (sequence) {
        RoutineHost::Stop(sequence->routine);
        sequence.reset();
    }
    // A stream on a caller's own source leaves the group here, while a pooled one stays bound so
    // that GetEmpty can hand it out again.
    if (!IsPooled()) container->UnbindStream(this);
    KillSoundStopMonitor();
    playing = false;
    paused = false;
    ++generation;
    if (auto* s = Source()) {
        // Logged before the clip is taken off the source, since LogClip reads the clip's name from
        // there.
        LogClip("Stopped", false);
        s->Stop();
        s->SetClip(nullptr);
    } else {
        QelDebugExtensions::Log(QelDebug::Audio, "Stop is called on a missing audio source");
    }
    // Completion actions belong to the natural end, so a stop drops them unrun. CompleteStream
    // takes its copy before it calls Stop().
    onComplete.clear();
    onStop.InvokeAndClear();
}

void AudioStream::Pause(bool value)
{
    auto* s = Source();
    if (!s) {
        QelDebugExtensions::Error(QelDebug::Audio, "Pause is called on a missing audio source");
        return;
    }
    if (!playing) {
        QelDebugExtensions::Error(QelDebug::Audio, "Pause is called on non-playing AudioStream");
        return;
    }
    if (value == paused) return;
    paused = value;
    if (value)
        s->Pause();
    else
        s->UnPause();
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback)
{
    // One fade runs at a time. A new one replaces the old, whose callback is then not called.
    RoutineHost::Stop(smoothVolumeChange);
    smoothVolumeChange = {};
    if (duration > 0) {
        smoothVolumeChange =
            RoutineHost::Start(SmoothVolume(std::clamp(target, 0.f, 1.f), duration, std::move(callback)));
        return;
    }
    SetVolume(target);
    if (callback) callback();
}

Engine::Routine AudioStream::SmoothVolume(float target, float duration, Action callback)
{
    // The running fade holds a reference, so the stream outlives its removal from the group
    // between frames.
    auto self = shared_from_this();
    // Volume change per second. Going from 1 to 0 over 2 s gives 0.5, so a frame of 0.1 s moves
    // the volume by 0.05.
    float rate = std::abs(volumeSelf - target) / duration;
    for (;;) {
        // Exact comparison works because the last step assigns the target itself. A fade that
        // starts at its target goes straight to the callback.
        if (volumeSelf == target) {
            // Cleared before the callback, which may be Stop(): that stops whatever routine this
            // handle names, and it would be the one now running.
            smoothVolumeChange = {};
            if (callback) callback();
            co_return;
        }
        auto* s = Source();
        // A sound that plays on through a listener pause fades in unscaled time, so its fade also
        // moves on while the time scale is 0.
        float dt = s && s->IgnoreListenerPause() ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        float delta = rate * dt;
        SetVolume(std::abs(volumeSelf - target) <= delta ? target
                                                         : volumeSelf + (target > volumeSelf ? delta : -delta));
        co_await Engine::NextFrame();
    }
}

void AudioStream::OnGroupVolume(float groupVolume)
{
    // Uses the factor passed in, not the container's own, because the container's immediate
    // SetVolume calls this before it stores the new volume.
    if (auto* s = Source()) s->SetVolume(volumeSelf * groupVolume);
}

void AudioStream::LogClip(std::string_view message, bool error) const
{
    auto* s = Source();
    std::string line = fmt::format("Audio: {} [{}] {}", s ? s->gameObject().Name() : std::string("source is missing"),
                                   GetClipName(), message);
    // Errors are logged regardless of the settings; other messages need audio_controller_debug.
    if (error)
        Engine::Log::Error("{}", line);
    else if (QelSettings::Settings().audio_controller_debug)
        Engine::Log::Info("{}", line);
}

PlayingSound AudioStream::Play(AudioHandler& handler)
{
    auto* s = Source();
    if (!s) {
        QelDebugExtensions::Error(QelDebug::Audio, "Play is called on a missing audio source");
        return PlayingSound::Empty;
    }
    onComplete = handler.CompleteActions();
    onStop.Clear();
    if (!handler.StopActions().empty())
        onStop += Action([actions = handler.StopActions()] {
            for (auto& a : actions)
                if (a) a();
        });
    // Must precede SetPitch, which asks the source whether it ignores the listener pause before it
    // applies the time scale.
    s->SetIgnoreListenerPause(handler.IgnoresPause());
    s->SetMixerGroup(handler.Mixer());
    SetPitch(handler.Pitch());
    s->SetMute(container->IsMuted());
    playing = true;
    paused = false;
    muteSelf = false;
    ++generation;
    SetVolume(handler.Volume());
    const auto& clips = handler.Clips();
    // Looping is left to the source in the single case. More than one clip, more than one repeat
    // or any interval needs the sequence routine.
    bool single = clips.size() <= 1 && handler.Repeats() <= 1 && handler.IntervalList().empty();
    if (single) {
        s->SetLoop(handler.Loop());
        s->SetClip(clips.front());
        float start = handler.StartTimeSeconds();
        float length = clips.front() ? clips.front()->Length() : 0.f;
        // A start beyond the end wraps round: 7 s into a 5 s clip starts at 2 s. The length test
        // keeps a null or zero-length clip away from fmod, which would return NaN for a divisor of
        // 0.
        s->SetTime(start > 0 && length > 0 ? std::fmod(start, length) : 0.f);
        s->Play();
        // Without the monitor nothing here notices the clip's end, so the stream counts as playing
        // until it is stopped or SetLoops starts the monitor.
        if (!handler.Loop() && handler.ManagedStop()) StartSoundStopMonitor();
        LogClip("Play", false);
    } else {
        // The sequence routine waits for each clip to end, which a looping source would not do.
        s->SetLoop(false);
        s->SetTime(0);
        auto seq = std::make_shared<AudioSequenceStream>();
        seq->clips = clips;
        seq->intervals = handler.IntervalList();
        seq->repeats = handler.Repeats();
        seq->length = handler.CalculateFullLength();
        sequence = seq;
        if (QelDebugExtensions::IsEnabled(QelDebug::Audio)) {
            std::vector<std::string> names;
            for (auto& c : clips) names.push_back(c ? c->Name() : std::string("null"));
            QelDebugExtensions::Log(QelDebug::Audio, "Playing sequence " + Utils::ConvertToString(names));
        }
        seq->routine = RoutineHost::Start(AudioSequenceStream::Run(shared_from_this(), seq));
    }
    return PlayingSound(shared_from_this());
}

// For a sequence the number covers the current pass and those after it, since Run reads it at the
// end of a pass: 3 means this pass and two more, 0 or 1 ends after this one, and a negative number
// repeats without end. A single clip can just switch between endless and once.
void AudioStream::SetLoops(int repetitions)
{
    auto* s = Source();
    if (sequence) {
        if (s) s->SetLoop(false);
        sequence->repeats = repetitions;
        return;
    }
    if (repetitions < 0) {
        if (s) s->SetLoop(true);
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        if (s) s->SetLoop(false);
        StartSoundStopMonitor();
    } else {
        // Refused, the clip plays out once: it must still be watched, or it would never complete.
        if (s) s->SetLoop(false);
        StartSoundStopMonitor();
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            true);
    }
}

void AudioStream::CompleteStream()
{
    if (!playing) return;
    auto self = shared_from_this();
    // Copied because Stop() clears onComplete. The copy also lets an action start a new sound on
    // this stream without disturbing the loop below.
    auto actions = onComplete;
    LogClip("Completed", false);
    Stop();
    for (auto& a : actions) {
        // Guarded one by one, so an action that throws is logged and the rest still run.
        try {
            if (a) a();
        } catch (...) {
            Utils::LogException(std::current_exception(), "Audio On Complete");
        }
    }
}

void AudioStream::StartSoundStopMonitor()
{
    if (soundStopMonitor.IsRunning()) return;
    soundStopMonitor = RoutineHost::Start(EndMonitor());
}

void AudioStream::KillSoundStopMonitor()
{
    RoutineHost::Stop(soundStopMonitor);
    soundStopMonitor = {};
}

bool AudioStream::KeepWaitingForEnd()
{
    auto* s = Source();
    // A destroyed source ends the wait, so the sound completes instead of being awaited for good.
    if (!s) return false;
    // Written anew each frame because the time scale can change while the clip plays.
    if (container->HandleTimeScale() && !s->IgnoreListenerPause()) s->SetPitch(pitchSelf * Engine::Time::TimeScale());
    // A paused source keeps its position, so a pause does not end the wait.
    return s->IsPlaying() || s->TimeSamples() != 0;
}

Engine::Routine AudioStream::EndMonitor()
{
    auto self = shared_from_this();
    while (KeepWaitingForEnd()) co_await Engine::NextFrame();
    // Cleared first, as CompleteStream leads to KillSoundStopMonitor, which would otherwise stop
    // the routine that is running this line.
    soundStopMonitor = {};
    CompleteStream();
}

// Each index stands for a pause and then a clip, with delayNow telling which is due. Clips A and B
// with intervals 0.5 and 1 give: wait 0.5 s, A, wait 1 s, B. A third interval would be waited
// after B; with fewer intervals than clips, the later clips follow without a pause.
Engine::Routine AudioSequenceStream::Run(std::shared_ptr<AudioStream> stream, std::shared_ptr<AudioSequenceStream> self)
{
    for (;;) {
        // Fetched again every round, since the source may be destroyed during a wait.
        auto* source = stream->Source();
        if (self->delayNow && self->index < self->intervals.size()) {
            float wait = self->intervals[self->index];
            self->delayNow = false;
            if (source && source->IgnoreListenerPause())
                co_await Engine::RealSeconds(wait);
            else
                co_await Engine::Seconds(wait);
        } else if (self->index < self->clips.size()) {
            auto& clip = self->clips[self->index];
            if (clip && source) {
                source->SetClip(clip);
                source->Play();
                while (stream->KeepWaitingForEnd()) co_await Engine::NextFrame();
            } else {
                // A null clip or lost source costs one frame and is then skipped.
                co_await Engine::NextFrame();
            }
            self->delayNow = true;
            ++self->index;
        } else {
            if (self->repeats == 0 || self->repeats == 1) {
                stream->CompleteStream();
                co_return;
            }
            // Negative counts are left as they are and so never reach the end test. A count of 3
            // becomes 2, then 1, and the third pass completes the stream.
            if (self->repeats > 1) --self->repeats;
            self->index = 0;
            self->delayNow = true;
            // Hands the frame back between passes, so a repeated sequence with no clips or
            // intervals cannot spin inside one frame.
            co_await Engine::NextFrame();
        }
    }
}

}  // namespace Qel::Audio
