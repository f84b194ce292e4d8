#pragma once
// The handle of a started sound: change it, stop it, or wait for it. A handle is live while its
// sound plays and dead once the sound ends or stops; on a dead handle the setters do nothing (and
// say so while its warnings are on) and actions given to it run on the next frame. Every start that
// plays nothing returns `Empty`.
//
//     auto voice = AudioController::PlayVoice("6wj-237");
//     voice.OnComplete({this, &Self::NextLine});
//     auto wait = voice.Wait(); co_await wait;   // in a routine

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Qel::Audio {

class AudioStream;

class PlayingSound {
public:
    static const PlayingSound Empty;

    PlayingSound() = default;
    // Live when the stream plays; dead, with warnings off, otherwise.
    explicit PlayingSound(std::shared_ptr<AudioStream> stream);

    bool IsLive() const;
    bool IsPlaying() const { return IsLive(); }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    void Volume(float value);
    bool Mute() const;
    void Mute(bool value);
    float Pitch() const;
    void Pitch(float value);
    bool Loop() const;
    void Loop(bool value);
    int Loops() const;
    void Loops(int repetitions);
    Engine::AudioMixerGroup* MixerGroup() const;
    void MixerGroup(Engine::AudioMixerGroup* group);
    bool IgnoreListenerPause() const;
    std::shared_ptr<Engine::AudioClip> Clip() const;
    float Time() const;
    void Time(float seconds);
    float Length() const;
    float TimeLeft() const;
    explicit operator float() const { return TimeLeft(); }
    void FadeVolume(float target, float duration, Action callback = nullptr);
    void Pause(bool paused);
    void Stop();
    void Stop(float fadeDuration);
    void OnComplete(Action action);
    void OnStop(Action action);
    // A routine that waits while the sound plays, and while the play gate is closed for a dead one.
    Engine::Routine Wait() const;
    // Detaches this handle from its sound.
    void Dispose();
    // The pooled source the sound plays on.
    Engine::AudioSource* TryGetSource() const;
    void SetAllowWarnings(bool value) { allowWarnings = value; }
    bool AllowWarnings() const { return allowWarnings; }
    // Whether a routine awaiting this handle still waits.
    bool KeepWaiting() const;

    bool operator==(const PlayingSound& other) const;
    std::size_t Hash() const;
    AudioStream* Stream() const { return IsLive() ? stream.get() : nullptr; }

private:
    // True when live; otherwise logs the dead-handle line while warnings are on.
    bool Check() const;

    std::shared_ptr<AudioStream> stream;
    std::uint64_t generation = 0;
    bool allowWarnings = false;
};

}  // namespace Qel::Audio
