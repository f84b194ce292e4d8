#pragma once
// A sound source on a game object: an `AudioVoice` that lives and stops with its component. Scene
// files set its clip (a resource path such as `Sounds/NonLanguage/knock`), volume, pitch, loop,
// mute, output group and whether it plays when enabled. Disabling it stops the sound.

#include "Engine/Audio/AudioVoice.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

#include <memory>
#include <string>

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, Component)
public:
    static void Reflect(Schema<AudioSource>& s);

    // Everything the voice offers, for code that wants more than the forwards below.
    AudioVoice& Voice() { return voice; }

    void SetClip(std::shared_ptr<AudioClip> value);
    const std::shared_ptr<AudioClip>& Clip() const { return voice.Clip(); }
    // Refused, with a warning naming the object, while the source is disabled or its object inactive.
    void Play();
    void Stop() { voice.Stop(); }
    void Pause() { voice.Pause(); }
    void UnPause() { voice.UnPause(); }
    bool IsPlaying() const { return voice.IsPlaying(); }
    bool IsPaused() const { return voice.IsPaused(); }
    bool IsStopped() const { return voice.IsStopped(); }

    void SetLoop(bool value);
    bool Loop() const { return voice.Loop(); }
    void SetVolume(float value);
    float Volume() const { return voice.Volume(); }
    void SetPitch(float value);
    float Pitch() const { return voice.Pitch(); }
    void SetMute(bool value);
    bool Mute() const { return voice.Mute(); }
    void SetIgnoreListenerPause(bool value);
    bool IgnoreListenerPause() const { return voice.IgnoreListenerPause(); }
    void SetMixerGroup(AudioMixerGroup* group);
    AudioMixerGroup* MixerGroup() const { return voice.MixerGroup(); }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    bool PlayOnAwake() const { return playOnAwake; }

    float Time() const { return voice.Time(); }
    void SetTime(float seconds) { voice.SetTime(seconds); }
    int64_t TimeSamples() const { return voice.TimeSamples(); }
    void SetTimeSamples(int64_t frame) { voice.SetTimeSamples(frame); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVoice voice;
    // What a scene file sets and a copy takes over; the setters keep them in step with the voice.
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    bool playOnAwake = true;
    std::string output;  // the name of the mixer group
};

}  // namespace Engine
