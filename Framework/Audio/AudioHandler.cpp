/*
 * Collects the settings of a play request and, on Start, hands itself to a stream and keeps the
 * handle of the sound. The setters look at that handle: while it is live, volume, loops, pitch,
 * mixer and actions go to the playing sound, and the settings that go through Refused are turned
 * down with an error. Start checks in a fixed order for missing clips, a closed play gate and a
 * running duplicate before it takes a stream.
 */
#include "Framework/Audio/AudioHandler.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStream.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::Audio {

// Follows the live handle rather than a flag, so it is false again once the sound is no longer
// live, and the request can then be changed and started anew.
bool AudioHandler::IsStarted() const
{
    return playingSound.IsLive();
}

// On true the setter leaves its value alone but still returns the request, so a fluent chain goes
// on after the error.
bool AudioHandler::Refused(const char* label) const
{
    if (!IsStarted()) return false;
    Utility::QelDebugExtensions::Error(QelDebug::Audio, fmt::format("Can't be changed {} after start", label));
    return true;
}

AudioHandler& AudioHandler::Group(int index)
{
    if (!Refused("Group")) streamGroupId = index;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool value)
{
    if (!Refused("AllowDuplicate")) duplicatesAllowed = value;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value)
{
    if (!Refused("Ignore Pause")) ignorePause = value;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values)
{
    if (!Refused("Intervals")) intervals = std::move(values);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values)
{
    if (values.empty()) return *this;
    if (Refused("Intervals")) return *this;
    if (intervals.empty()) {
        intervals = values;
        return *this;
    }
    // Only positions present in both lists are added: 0, 0.5 plus 1, 1, 1 gives 1, 1.5, and the
    // third value is dropped.
    for (std::size_t i = 0; i < std::min(values.size(), intervals.size()); ++i) intervals[i] += values[i];
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds)
{
    if (!Refused("StartTime")) startTime = seconds;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value)
{
    // A negative volume stands for full volume, so -1 becomes 1, while 0 stays silent.
    if (value < 0) value = 1;
    if (IsStarted())
        playingSound.Volume(value);
    else
        volume = value;
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value)
{
    if (IsStarted()) {
        playingSound.Loop(value);
    } else {
        loop = value;
        repeats = value ? -1 : 0;
    }
    return *this;
}

// Keeps loop and repeats in step, as Loop does: -1 sets the same pair as Loop(true), while 3
// leaves loop false and repeats at 3.
AudioHandler& AudioHandler::Loops(int repetitions)
{
    if (IsStarted()) {
        playingSound.Loops(repetitions);
    } else {
        loop = repetitions < 0;
        repeats = repetitions;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value)
{
    if (IsStarted())
        playingSound.Pitch(value);
    else
        pitch = value;
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(Engine::AudioMixerGroup* group)
{
    if (IsStarted())
        playingSound.MixerGroup(group);
    else
        mixerGroup = group;
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action)
{
    if (IsStarted())
        playingSound.OnComplete(std::move(action));
    else if (action)
        completeAction.push_back(std::move(action));
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action)
{
    if (IsStarted())
        playingSound.OnStop(std::move(action));
    else if (action)
        stopAction.push_back(std::move(action));
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall()
{
    managedCallStop = false;
    return *this;
}

PlayingSound AudioHandler::Start(Engine::AudioSource* ownSource)
{
    // Nothing to play counts as finished: both kinds of action are queued for the next frame, so
    // they never run inside this call and the caller can store the handle first.
    if (audioClips.empty()) {
        for (auto& a : completeAction) NextFrameCall::Add(a);
        for (auto& a : stopAction) NextFrameCall::Add(a);
        playingSound = PlayingSound::Empty;
        return playingSound;
    }
    if (!AudioControllerBase::IsValidPlay()) {
        if (!stopAction.empty()) {
            // With the gate closed the stop actions run after a delay and the completion actions
            // are not called. The lambda holds its own copy of the list because the request may be
            // gone by then.
            DelayedCallHandler::Invoke(nullptr, Action([actions = stopAction] {
                                           for (auto& a : actions) a();
                                       }),
                                       1.f);
        }
        playingSound = PlayingSound::Empty;
        return playingSound;
    }
    auto& group = AudioControllerBase::GetGroup(streamGroupId);
    if (!duplicatesAllowed && audioClips.front()) {
        // The match is by the first clip's name within this group only. The running sound takes
        // over the actions, volume, pitch, mixer and loops, and a source given by the caller is
        // not used.
        PlayingSound running = group.GetPlaying(audioClips.front()->Name());
        if (running.IsLive()) {
            for (auto& a : completeAction) running.OnComplete(a);
            for (auto& a : stopAction) running.OnStop(a);
            running.Volume(volume);
            running.Pitch(pitch);
            running.MixerGroup(mixerGroup);
            if (running.IsSequence())
                running.Loops(repeats);
            else
                running.Loop(loop);
            playingSound = running;
            return playingSound;
        }
    }
    group.OnPrepareNewSound();
    std::shared_ptr<AudioStream> stream;
    if (ownSource) {
        stream = std::make_shared<AudioStream>(ownSource, group);
        group.BindStream(stream);
    } else {
        stream = group.GetEmpty();
    }
    playingSound = stream->Play(*this);
    // Cleared only after the stream has been given the request, which carries these actions. A
    // second Start therefore does not bring the old completion actions along, while the stop
    // actions stay.
    completeAction.clear();
    return playingSound;
}

PlayingSound AudioHandler::Playing()
{
    if (!IsStarted()) Start();
    return playingSound;
}

AudioHandler::operator float()
{
    if (IsStarted()) return playingSound.TimeLeft();
    auto sound = Start();
    // The 0.1 is the answer when no sound came of it, so a caller that waits for this time still
    // gets a value above zero.
    return sound.IsLive() ? sound.Length() : 0.1f;
}

std::optional<PlayingSound> AudioHandler::StartPhrase(const Delegate<void(bool)>& animation)
{
    // The group is chosen before the mute test, so an unstarted request is judged by the voice
    // group and a started one by its own.
    if (!IsStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(streamGroupId).IsMuted()) return std::nullopt;
    if (animation) {
        animation(true);
        // Added before Playing, so a request without clips also ends the animation, on the next
        // frame.
        OnComplete(Action([animation] { animation(false); }));
    }
    return Playing();
}

float AudioHandler::CalculateFullLength() const
{
    float total = 0.1f;
    float pending = 0;
    // Uses the pitch's size only, and a pitch of 0 adds no clip time instead of dividing by zero.
    // Clips of 2 and 3 seconds with intervals 0 and 0.5 at pitch 2 or -2 give 0.1 + 1 + 0.5 + 1.5
    // = 3.1, plus two frames. The pause before a null clip is carried to the next one.
    float absPitch = std::abs(pitch);
    for (std::size_t i = 0; i < audioClips.size(); ++i) {
        if (i < intervals.size()) pending += intervals[i];
        if (auto& clip = audioClips[i]) {
            total += pending + (absPitch > 0 ? clip->Length() / absPitch : 0.f) + Engine::Time::DeltaTime();
            pending = 0;
        }
    }
    return total + pending;
}

}  // namespace Qel::Audio
