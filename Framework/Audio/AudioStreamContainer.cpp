/*
 * Manages one sound group: it owns the streams, hands out idle ones and applies group-wide volume,
 * mute, solo and stops to them. Volume and mute are read from the preferences at construction and
 * written back on request. Streams come in through BindStream and may leave through UnbindStream
 * in the middle of a stop, so the loops that stop them walk a copy of the list. Sound queries and
 * stop counts are also passed to outside listeners, which can raise the counter they are given.
 */
#include "Framework/Audio/AudioStreamContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Audio/AudioStream.h"
#include "Framework/Audio/PlayingSound.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/Utils/Utils.h"

namespace Qel::Audio {

using Utility::QelDebugExtensions;

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string groupName)
    : name(std::move(groupName)), groupSettings(settings), soloPlaying(settings.isSoloGroup)
{
    // The group's name is part of the key, so two groups of the same name share their saved
    // values. Without a saved value the group starts at volume 1 and unmuted.
    volume = Engine::Preferences::GetFloat(settings_volume_pref + name, 1);
    mute = Engine::Preferences::GetInt(settings_muted_pref + name, 0) == 1;
    auto& object = Engine::GameObject::Create(fmt::format("[{}] {}", name, holderSuffix));
    Engine::SceneManager::DontDestroyOnLoad(object);
    holder = &object;
}

void AudioStreamContainer::SetVolume(float value, bool savePrefs)
{
    if (savePrefs) {
        Engine::Preferences::SetFloat(settings_volume_pref + name, value);
        NextFrameCall::SavePrefs();
    }
    // The new factor is passed along explicitly, as VolumeMultiplierForStreams would still give
    // the old one at this point.
    for (auto& s : std::vector(elements)) s->OnGroupVolume(groupSettings.volume_multiplier * value);
    TellVolume(groupSettings.volume_multiplier * value);
    // Stored only now: listeners may still read the volume it had.
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool savePrefs)
{
    // Written this way round so that a NaN duration also takes the immediate path.
    if (!(duration > 0)) {
        SetVolume(value, savePrefs);
        return;
    }
    if (savePrefs) {
        // The final volume is saved at the start, so the preference does not depend on the fade
        // running to its end.
        Engine::Preferences::SetFloat(settings_volume_pref + name, value);
        NextFrameCall::SavePrefs();
    }
    RoutineHost::Stop(fadeVolumeAction);
    fadeVolumeAction = RoutineHost::Start(FadeGroupVolume(value, duration));
}

Engine::Routine AudioStreamContainer::FadeGroupVolume(float target, float duration)
{
    target = std::clamp(target, 0.f, 1.f);
    // Change per 0.2 s step. From 1 to 0 over 2 s it is 0.1, which makes ten steps; with a
    // duration of 0.2 s or less the first step lands on the target.
    float step = std::abs(volume - target) / duration * 0.2f;
    for (;;) {
        if (volume == target) {
            fadeVolumeAction = {};
            co_return;
        }
        // A step's rounding must not leave a sliver of a step to go.
        volume = std::abs(volume - target) <= step * 1.001f ? target : volume + (target > volume ? step : -step);
        // Comes after the new volume is stored, because the streams' factor is computed from it.
        ApplyVolumeToStreams();
        TellVolume(volume * groupSettings.volume_multiplier);
        // Real time keeps the fade moving while the time scale is 0.
        co_await Engine::RealSeconds(0.2f);
    }
}

void AudioStreamContainer::ApplyVolumeToStreams()
{
    for (auto& s : std::vector(elements)) s->OnGroupVolume(VolumeMultiplierForStreams());
}

// Walks a copy, so a listener may add or remove listeners. An exception is logged and ends the
// round, but does not reach the caller.
void AudioStreamContainer::TellVolume(float effective)
{
    try {
        for (auto& l : std::vector(OnGroupVolumeChanged)) l(effective);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio group " + name);
    }
}

// All listeners share the one counter, so each sees what earlier ones added and the caller gets
// the final number.
void AudioStreamContainer::TellStopped(std::string_view soundName, int& count)
{
    try {
        for (auto& l : std::vector(OnStopSound)) l(soundName, count);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio group " + name);
    }
}

void AudioStreamContainer::Mute(bool param, bool savePrefs)
{
    mute = param;
    if (savePrefs) {
        Engine::Preferences::SetInt(settings_muted_pref + name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    for (auto& s : std::vector(elements))
        if (!s->muteSelf && s->Source()) s->Source()->SetMute(param);
    groupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool value)
{
    handleTimeScale = value;
    // Puts the plain pitch back on every source, which undoes any scaling when the option goes
    // off. When it goes on, KeepWaitingForEnd brings in the time scale for the streams it watches.
    for (auto& s : std::vector(elements))
        if (s->Source()) s->Source()->SetPitch(s->pitchSelf);
}

int AudioStreamContainer::StopSound(std::string_view sndName, float fadeDuration)
{
    // An empty name would match a playing stream whose source has no clip, and listeners read it
    // as the whole group.
    if (sndName.empty()) return 0;
    QelDebugExtensions::Log(QelDebug::Audio, fmt::format("StopSound {} with fade {}", sndName, fadeDuration));
    int count = 0;
    // A copy: a stream on a caller's source leaves the list while it stops.
    for (auto& s : std::vector(elements)) {
        if (s->IsPlayingClip(sndName, true)) {
            s->Stop(fadeDuration);
            ++count;
        }
    }
    TellStopped(sndName, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fadeDuration)
{
    int count = static_cast<int>(elements.size());
    for (auto& s : std::vector(elements)) s->Stop(fadeDuration);
    TellStopped({}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view sndName, bool searchInWholeSequence)
{
    if (sndName.empty()) return false;
    for (auto& s : elements)
        if (s->IsPlayingClip(sndName, searchInWholeSequence)) return true;
    // Reached when no stream of the group matches; a listener that plays the sound elsewhere
    // answers by raising the counter.
    int counter = 0;
    try {
        for (auto& l : std::vector(OnSoundPlayingRequest)) l(sndName, counter);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio group " + name);
    }
    return counter > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny()
{
    for (auto& s : elements)
        if (s->playing) return true;
    int counter = 0;
    try {
        for (auto& l : std::vector(OnSoundPlayingRequest)) l({}, counter);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio group " + name);
    }
    return counter > 0;
}

// Returns the first match in binding order and also looks through whole sequences, so the clip
// found may not be the one now heard.
PlayingSound AudioStreamContainer::GetPlaying(std::string_view sndName) const
{
    if (sndName.empty()) return PlayingSound::Empty;
    for (auto& s : elements)
        if (s->IsPlayingClip(sndName, true)) return PlayingSound(s);
    return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const
{
    std::vector<PlayingSound> out;
    for (auto& s : elements)
        if (s->playing) out.emplace_back(s);
    return out;
}

// The stream is not reserved: it counts as idle until Play is called on it, so two calls in a row
// can return the same one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty()
{
    for (auto& s : elements)
        if (s->IsPooled() && !s->playing) return s;
    QelDebugExtensions::Log(QelDebug::Audio, "Creating new stream on group " + name);
    auto* object = holder.Get();
    if (!object) {
        // The holder was destroyed from outside: make it again rather than play nowhere.
        auto& made = Engine::GameObject::Create(fmt::format("[{}] {}", name, holderSuffix));
        Engine::SceneManager::DontDestroyOnLoad(made);
        holder = &made;
        object = &made;
    }
    auto& source = object->AddComponent<Engine::AudioSource>();
    auto stream = std::make_shared<AudioStream>(&source, *this);
    BindStream(stream);
    return stream;
}

// In a solo group a new sound ends the others first, except streams with completion actions, which
// are reported and left alone. With three streams, one of them having such actions, listeners are
// told 2.
void AudioStreamContainer::OnPrepareNewSound()
{
    if (!soloPlaying) return;
    int count = static_cast<int>(elements.size());
    for (auto& s : std::vector(elements)) {
        if (!s->onComplete.empty()) {
            --count;
            QelDebugExtensions::Error(
                QelDebug::Audio,
                fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            name, s->GetClipName()));
        } else {
            // A zero fade stops the stream at once, before the new sound starts. It also leaves
            // the stream's volume at 0, which Play replaces with the handler's.
            s->Stop(0);
        }
    }
    TellStopped({}, count);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream)
{
    elements.push_back(std::move(stream));
}

// An unknown stream is ignored. Erasing drops the group's reference and may destroy the stream, so
// a caller that goes on using it must hold its own, as AudioStream::Stop() does.
void AudioStreamContainer::UnbindStream(const AudioStream* stream)
{
    auto it = std::find_if(elements.begin(), elements.end(), [&](auto& s) { return s.get() == stream; });
    if (it != elements.end()) elements.erase(it);
}

}  // namespace Qel::Audio
