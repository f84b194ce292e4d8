/*
 * Keeps each sound setting twice: in the reflected fields, which scene files fill, and in the
 * voice, which does the playing. Awake pushes the fields into the voice, and later the setters
 * write to both. Enabling may start the voice; disabling stops it.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {

// Sounds by resource path, so that scene files and scripts name clips as they name pictures.
const bool soundLoader = [] {
    Resources::RegisterLoader<AudioClip>("sound", [](std::string_view path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::FindFile(path, {".ogg"});
        return file ? AudioClip::Load(file->string()) : nullptr;
    });
    // The value is a dummy: the registration happens as a side effect of initializing the
    // constant.
    return true;
}();

}  // namespace

void AudioSource::Reflect(Schema<AudioSource>& s)
{
    s.Field("clip", &Self::clip)
        .Field("volume", &Self::volume)
        .Field("pitch", &Self::pitch)
        .Field("loop", &Self::loop)
        .Field("mute", &Self::mute)
        .Field("ignoreListenerPause", &Self::ignoreListenerPause)
        .Field("playOnAwake", &Self::playOnAwake)
        .Field("output", &Self::output)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("Pause", &Self::Pause)
        .Method("UnPause", &Self::UnPause);
}

void AudioSource::Awake()
{
    voice.SetClip(clip);
    voice.SetVolume(volume);
    voice.SetPitch(pitch);
    voice.SetLoop(loop);
    voice.SetMute(mute);
    voice.SetIgnoreListenerPause(ignoreListenerPause);
    voice.SetMixerGroup(output.empty() ? nullptr : AudioEngine::Group(output));
}

void AudioSource::OnEnable()
{
    // Checked at every enabling, not just the first; OnDisable's Stop has reset the start frame,
    // so the clip begins anew.
    if (playOnAwake && voice.Clip()) voice.Play();
}

void AudioSource::OnDisable()
{
    voice.Stop();
}

void AudioSource::Play()
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled audio source cannot play", Describe());
        return;
    }
    voice.Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value)
{
    // Copied before the move below empties `value`. The voice stops when its clip changes, so a
    // new Play is needed.
    clip = value;
    voice.SetClip(std::move(value));
}

void AudioSource::SetLoop(bool value)
{
    voice.SetLoop(value);
    loop = value;
}

void AudioSource::SetVolume(float value)
{
    voice.SetVolume(value);
    // Reads back what the voice clamped: 1.5 is kept as 1.
    volume = voice.Volume();
}

void AudioSource::SetPitch(float value)
{
    voice.SetPitch(value);
    // The voice limits pitch to 0..10, so 12 is kept as 10.
    pitch = voice.Pitch();
}

void AudioSource::SetMute(bool value)
{
    voice.SetMute(value);
    mute = value;
}

void AudioSource::SetIgnoreListenerPause(bool value)
{
    voice.SetIgnoreListenerPause(value);
    ignoreListenerPause = value;
}

void AudioSource::SetMixerGroup(AudioMixerGroup* group)
{
    voice.SetMixerGroup(group);
    // The field holds the name, from which Awake looks the group up; empty means none.
    output = group ? group->Name() : std::string();
}

}  // namespace Engine
