/*
 * Guards access to a shared stream: a handle keeps the generation the stream had when the handle
 * was made, and reads and changes first test that the stream still plays in that generation. When
 * the test fails, getters fall back to neutral values, setters do nothing, and callbacks are
 * passed to the next-frame queue. Check is the test that may log; IsLive is the silent one, used
 * where a dead handle is an ordinary case, such as stopping or comparing.
 */
#include "Framework/Audio/PlayingSound.h"

#include <functional>

#include "Engine/Audio/AudioSource.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStream.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::Audio {

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(std::shared_ptr<AudioStream> s)
{
    if (s && s->playing) {
        // The generation must be read before the move below, which leaves s empty.
        generation = s->generation;
        stream = std::move(s);
        allowWarnings = true;
    }
}

bool PlayingSound::IsLive() const
{
    // The playing flag alone is not enough: if the stream plays again under generation 8, a handle
    // made at 7 must not touch the new sound.
    return stream && stream->playing && stream->generation == generation;
}

bool PlayingSound::Check() const
{
    if (IsLive()) return true;
    if (allowWarnings)
        Utility::QelDebugExtensions::Log(QelDebug::Audio, "Can not access the stream because it is already completed!");
    return false;
}

bool PlayingSound::IsSequence() const
{
    return IsLive() && stream->IsSequence();
}

bool PlayingSound::IsPaused() const
{
    return Check() && stream->paused;
}

float PlayingSound::Volume() const
{
    return Check() ? stream->volumeSelf : 1.f;
}

void PlayingSound::Volume(float value)
{
    // A negative volume means full volume, so -1 sets 1; values above 1 pass through unchanged.
    if (Check()) stream->SetVolume(value < 0 ? 1.f : value);
}

bool PlayingSound::Mute() const
{
    return Check() && stream->muteSelf;
}

void PlayingSound::Mute(bool value)
{
    if (Check()) stream->SetMute(value);
}

float PlayingSound::Pitch() const
{
    return Check() ? stream->pitchSelf : 1.f;
}

void PlayingSound::Pitch(float value)
{
    if (Check()) stream->SetPitch(value);
}

bool PlayingSound::Loop() const
{
    if (!Check()) return false;
    // A sequence keeps its own repeat count, where -1 means endless; a single sound is judged by
    // its source's loop flag.
    if (stream->sequence) return stream->sequence->repeats == -1;
    return stream->Source() && stream->Source()->Loop();
}

void PlayingSound::Loop(bool value)
{
    if (Check()) stream->SetLoops(value ? -1 : 0);
}

int PlayingSound::Loops() const
{
    if (!Check()) return 0;
    if (stream->sequence) return stream->sequence->repeats;
    // A single sound reports only -1 or 0 here, whatever count was asked for.
    return stream->Source() && stream->Source()->Loop() ? -1 : 0;
}

void PlayingSound::Loops(int repetitions)
{
    if (Check()) stream->SetLoops(repetitions);
}

Engine::AudioMixerGroup* PlayingSound::MixerGroup() const
{
    return Check() && stream->Source() ? stream->Source()->MixerGroup() : nullptr;
}

void PlayingSound::MixerGroup(Engine::AudioMixerGroup* group)
{
    if (Check()) stream->SetOutputMixerGroup(group);
}

bool PlayingSound::IgnoreListenerPause() const
{
    return Check() && stream->Source() && stream->Source()->IgnoreListenerPause();
}

std::shared_ptr<Engine::AudioClip> PlayingSound::Clip() const
{
    return IsLive() && stream->Source() ? stream->Source()->Clip() : nullptr;
}

float PlayingSound::Time() const
{
    return Check() && stream->Source() ? stream->Source()->Time() : 0.f;
}

void PlayingSound::Time(float seconds)
{
    if (Check() && stream->Source()) stream->Source()->SetTime(seconds);
}

float PlayingSound::Length() const
{
    return IsLive() ? stream->GetLength() : 0.1f;
}

float PlayingSound::TimeLeft() const
{
    return Check() ? stream->GetTimeLeft() : 0.1f;
}

void PlayingSound::FadeVolume(float target, float duration, Action callback)
{
    if (Check()) stream->SetSmoothVolume(duration, target, std::move(callback));
}

void PlayingSound::Pause(bool paused)
{
    if (Check()) stream->Pause(paused);
}

void PlayingSound::Stop()
{
    if (IsLive()) stream->Stop();
}

void PlayingSound::Stop(float fadeDuration)
{
    if (IsLive()) stream->Stop(fadeDuration);
}

void PlayingSound::OnComplete(Action action)
{
    if (Check()) {
        stream->onComplete.push_back(std::move(action));
    } else if (action) {
        // On a dead handle the action still runs, so a chain of steps that hangs on this sound
        // goes on instead of stalling.
        NextFrameCall::Add(std::move(action));
    }
}

void PlayingSound::OnStop(Action action)
{
    if (Check()) {
        stream->onStop += std::move(action);
    } else if (action) {
        NextFrameCall::Add(std::move(action));
    }
}

bool PlayingSound::KeepWaiting() const
{
    // A dead handle normally ends the wait at once, but a closed play gate holds it until the gate
    // opens.
    return IsLive() || !AudioControllerBase::IsValidPlay();
}

namespace {
// The handle by value: the routine outlives the handle it was asked of.
Engine::Routine WaitFor(PlayingSound sound)
{
    while (sound.KeepWaiting()) co_await Engine::NextFrame();
}
}  // namespace

Engine::Routine PlayingSound::Wait() const
{
    return WaitFor(*this);
}

void PlayingSound::Dispose()
{
    // The warnings flag is kept, so a handle that had warnings on still logs when used after this.
    stream.reset();
    generation = 0;
}

Engine::AudioSource* PlayingSound::TryGetSource() const
{
    return Check() && stream->IsPooled() ? stream->Source() : nullptr;
}

bool PlayingSound::operator==(const PlayingSound& other) const
{
    bool live = IsLive(), otherLive = other.IsLive();
    // All dead handles are equal to each other and to Empty, and a live one never equals a dead
    // one. Two live handles are equal when they share a stream.
    if (!live || !otherLive) return live == otherLive;
    return stream == other.stream;
}

std::size_t PlayingSound::Hash() const
{
    // Dead handles share the hash 0 to agree with the equality above. The hash changes when the
    // sound ends, so a handle used as a key in a hashed container can no longer be found under its
    // old hash.
    return IsLive() ? std::hash<const void*>()(stream.get()) : 0;
}

}  // namespace Qel::Audio
