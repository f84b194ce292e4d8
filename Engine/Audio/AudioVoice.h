#pragma once
// Plays one clip at a time, with its own volume, pitch, loop and mute, through an optional mixer
// group. This is the whole of a sound source; the `AudioSource` component only puts one on an
// object. A voice that ended is not playing and is at position 0; a paused one keeps its position.
// Playback time is the engine's: on the loopback device it advances exactly with `AudioEngine::Update`.

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioVoice {
public:
    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Setting a clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    // Starts the clip from the position set while stopped (0 unless `SetTime` was called), also
    // when it is already playing or paused.
    void Play();
    // Back to position 0, not playing.
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip ends or is stopped; false while paused. The listener's pause
    // does not change it.
    bool IsPlaying() const;
    bool IsPaused() const { return state == State::Paused; }
    // Neither playing nor paused: it never started, was stopped, or its clip ended.
    bool IsStopped() const { return state == State::Stopped; }

    void SetLoop(bool value);
    bool Loop() const { return loop; }
    // Linear, clamped to 0..1.
    void SetVolume(float value);
    float Volume() const { return volume; }
    // Speed and pitch together; 2 plays twice as fast. Clamped to 0..10.
    void SetPitch(float value);
    float Pitch() const { return pitch; }
    void SetMute(bool value);
    bool Mute() const { return mute; }
    // Plays on while the listener is paused.
    void SetIgnoreListenerPause(bool value);
    bool IgnoreListenerPause() const { return ignoreListenerPause; }
    void SetMixerGroup(AudioMixerGroup* group);
    AudioMixerGroup* MixerGroup() const { return group; }

    // Play position in seconds and in frames of the clip.
    float Time() const;
    void SetTime(float seconds);
    int64_t TimeSamples() const;
    void SetTimeSamples(int64_t frame);

    // Called by the engine: every frame, between rendered blocks, and when its gains or the
    // listener's pause change.
    void Service();
    void ApplyGain();
    void ApplyRunning();
    void Release();

private:
    enum class State { Stopped, Playing, Paused };
    struct Stream;

    bool EnsureSource();
    bool ShouldRun() const;
    void StartAt(int64_t frame);
    void Finish() const;
    void FillStream();
    int64_t StreamPosition() const;
    void SyncEnd() const;

    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup* group = nullptr;
    unsigned source = 0;
    int sourceRun = 0;
    std::unique_ptr<Stream> stream;
    mutable State state = State::Stopped;
    mutable int64_t startFrame = 0;  // where Play begins, and the position while no device runs
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

}  // namespace Engine
