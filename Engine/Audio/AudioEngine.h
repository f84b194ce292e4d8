#pragma once
// The sound output of the whole application: the OpenAL device, the listener's volume and pause,
// and the mixer groups. With no sound card, or when asked (tests, the playtest), it plays on the
// loopback device, which renders exactly as many samples as `Update` is given time, so clips end
// at the same moments on every machine.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixerGroup;

enum class AudioMode {
    SoundCard,  // the sound card; the loopback device when there is none
    Loopback,  // always the loopback device, stepped by the frame clock
};

class AudioEngine {
public:
    // The output frequency of the loopback device.
    static constexpr int loopbackFrequency = 48000;

    // Starts (or restarts) the engine; `IsLoopback` tells which device it got. False only when not
    // even the loopback device could be opened; play requests then log errors.
    static bool Init(AudioMode mode);
    // Stops every voice, releases every OpenAL object and forgets groups, volume, pause and the
    // callback, so that a new run starts alike.
    static void Shutdown();
    static bool IsRunning();
    static bool IsLoopback();

    // Once a frame with the frame's time in seconds; on the loopback device it renders exactly that
    // much sound. Also refills the streamed clips.
    static void Update(float dt);

    // The listener: a volume over everything (linear, 0..1) and a pause of every voice that does
    // not ignore it.
    static void SetVolume(float volume);
    static float Volume();
    static void SetPaused(bool paused);
    static bool IsPaused();

    // The group of that name, made on first use; it lives until Shutdown.
    static AudioMixerGroup* Group(std::string_view name);
    static AudioMixerGroup* FindGroup(std::string_view name);

    // Told the clip's name every time a voice starts one (the playtest traces it).
    static void SetClipStartedCallback(std::function<void(std::string_view)> callback);

    // On the loopback device, keeps what Update renders (interleaved stereo floats) until taken.
    static void StartCapture();
    static std::vector<float> TakeCapture();

    // For the audio area itself.
    static void NotifyClipStarted(std::string_view name);
    static void RefreshGains();
};

}  // namespace Engine
