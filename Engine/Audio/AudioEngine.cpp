#include "Engine/Audio/AudioEngine.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioRegistry.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Engine {

namespace {

// Small enough that streamed clips are refilled long before their queue runs dry at any pitch.
constexpr int renderBlockFrames = 1024;

struct EngineState {
    int run = 0;
    int runCounter = 0;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    double pendingFrames = 0.0;
    float volume = 1.0f;
    bool paused = false;
    bool capturing = false;
    std::vector<float> capture;
    std::vector<float> scratch;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::function<void(std::string_view)> clipStarted;
    std::vector<AudioClip*> clips;
    std::vector<AudioVoice*> voices;
};

// Never destroyed, so that clips and voices held in other static objects can still leave the lists.
EngineState& State()
{
    static auto* state = new EngineState;
    return *state;
}

template <class T>
void Erase(std::vector<T*>& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Opening a device where there is no sound card fills standard error with the sound system's
// complaints, so look for one first.
bool SoundCardLikely()
{
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    if (std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime ? runtime : "/run/user/" + std::to_string(getuid());
    return std::filesystem::exists(folder + "/pulse/native", error);
}

// The sound library, when it first starts, tries every output it knows of and so opens their
// libraries. The JACK server's client brings a database library with it (2.4 MiB resident in all)
// for an output that a game for the home does not play to: leave it out, unless whoever starts the
// game chose the outputs. Set before the library's first call, which reads it once.
void LeaveOutUnusedOutputs()
{
    static const bool once = [] { return setenv("ALSOFT_DRIVERS", "-jack", 0) == 0; }();
    (void)once;
}

ALCcontext* OpenDevice(EngineState& s)
{
    s.device = alcOpenDevice(nullptr);
    if (!s.device) return nullptr;
    // No effect sends (the game uses none): each of the library's voices then needs less room.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(s.device, attributes);
    if (!context) {
        alcCloseDevice(s.device);
        s.device = nullptr;
    }
    return context;
}

ALCcontext* OpenLoopback(EngineState& s)
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    s.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !s.renderSamples) return nullptr;
    s.device = open(nullptr);
    if (!s.device) return nullptr;
    // Plain stereo floats, no limiter and no head filter: what a clip holds is what comes out;
    // and no effect sends.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioEngine::loopbackFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    ALCcontext* context = alcCreateContext(s.device, attributes);
    if (!context) {
        alcCloseDevice(s.device);
        s.device = nullptr;
    }
    return context;
}

void Render(EngineState& s, int frames)
{
    s.scratch.resize(size_t(renderBlockFrames) * 2);
    while (frames > 0) {
        int block = std::min(frames, renderBlockFrames);
        {
            FrameSpans::Scope span("voice streams");
            for (AudioVoice* voice : s.voices) voice->Service();
        }
        {
            FrameSpans::Scope span("sound mixing");
            s.renderSamples(s.device, s.scratch.data(), block);
        }
        if (s.capturing) s.capture.insert(s.capture.end(), s.scratch.begin(), s.scratch.begin() + size_t(block) * 2);
        frames -= block;
    }
}

}  // namespace

bool AudioEngine::Init(AudioMode mode)
{
    if (IsRunning()) Shutdown();
    EngineState& s = State();
    LeaveOutUnusedOutputs();
    ALCcontext* context = nullptr;
    if (mode == AudioMode::SoundCard) {
        if (SoundCardLikely()) context = OpenDevice(s);
        if (!context) Log::Info("Audio: no sound card, playing silently at the frame clock");
    }
    s.loopback = context == nullptr;
    if (!context) context = OpenLoopback(s);
    if (!context) {
        Log::Error("Audio: the loopback sound device could not be opened; there will be no sound");
        return false;
    }
    alcMakeContextCurrent(context);
    s.context = context;
    s.run = ++s.runCounter;
    s.pendingFrames = 0.0;
    alListenerf(AL_GAIN, s.volume);
    return true;
}

void AudioEngine::Shutdown()
{
    EngineState& s = State();
    if (s.run != 0) {
        for (AudioVoice* voice : s.voices) {
            voice->Release();
            voice->SetMixerGroup(nullptr);
        }
        for (AudioClip* clip : s.clips) clip->ReleaseBuffer();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
        alcCloseDevice(s.device);
    }
    // The lists of live objects stay: they belong to whoever holds the clips and voices.
    auto clips = std::move(s.clips);
    auto voices = std::move(s.voices);
    int runCounter = s.runCounter;
    s = EngineState{};
    s.clips = std::move(clips);
    s.voices = std::move(voices);
    s.runCounter = runCounter;
}

bool AudioEngine::IsRunning()
{
    return State().run != 0;
}
bool AudioEngine::IsLoopback()
{
    return State().run != 0 && State().loopback;
}

void AudioEngine::Update(float dt)
{
    EngineState& s = State();
    if (s.run == 0) return;
    if (!s.loopback) {
        for (AudioVoice* voice : s.voices) voice->Service();
        return;
    }
    if (!(dt > 0.0f)) return;
    // Whole frames only, carrying the fraction, so that sixty updates of 1/60 s make one second.
    s.pendingFrames += double(dt) * loopbackFrequency;
    int frames = int(std::floor(s.pendingFrames + 1e-6));
    s.pendingFrames -= frames;
    Render(s, frames);
    FrameSpans::Scope span("voice streams");
    for (AudioVoice* voice : s.voices) voice->Service();
}

void AudioEngine::SetVolume(float volume)
{
    EngineState& s = State();
    s.volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    if (s.run != 0) alListenerf(AL_GAIN, s.volume);
}

float AudioEngine::Volume()
{
    return State().volume;
}

void AudioEngine::SetPaused(bool paused)
{
    EngineState& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    for (AudioVoice* voice : s.voices) voice->ApplyRunning();
}

bool AudioEngine::IsPaused()
{
    return State().paused;
}

AudioMixerGroup* AudioEngine::FindGroup(std::string_view name)
{
    for (auto& group : State().groups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

AudioMixerGroup* AudioEngine::Group(std::string_view name)
{
    if (AudioMixerGroup* group = FindGroup(name)) return group;
    return State().groups.emplace_back(std::make_unique<AudioMixerGroup>(std::string(name))).get();
}

void AudioEngine::SetClipStartedCallback(std::function<void(std::string_view)> callback)
{
    State().clipStarted = std::move(callback);
}

void AudioEngine::NotifyClipStarted(std::string_view name)
{
    if (State().clipStarted) State().clipStarted(name);
}

void AudioEngine::RefreshGains()
{
    for (AudioVoice* voice : State().voices) voice->ApplyGain();
}

void AudioEngine::StartCapture()
{
    State().capturing = true;
    State().capture.clear();
}

std::vector<float> AudioEngine::TakeCapture()
{
    EngineState& s = State();
    s.capturing = false;
    return std::move(s.capture);
}

int AudioRegistry::Run()
{
    return State().run;
}
void AudioRegistry::Add(AudioClip* clip)
{
    State().clips.push_back(clip);
}
void AudioRegistry::Remove(AudioClip* clip)
{
    Erase(State().clips, clip);
}
void AudioRegistry::Add(AudioVoice* voice)
{
    State().voices.push_back(voice);
}
void AudioRegistry::Remove(AudioVoice* voice)
{
    Erase(State().voices, voice);
}
const std::vector<AudioClip*>& AudioRegistry::Clips()
{
    return State().clips;
}
const std::vector<AudioVoice*>& AudioRegistry::Voices()
{
    return State().voices;
}

}  // namespace Engine
