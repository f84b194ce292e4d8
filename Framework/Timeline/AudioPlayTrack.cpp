/*
 * Turns the clips of a timeline into sounds of the audio core. The track's fields are read once
 * into a list of assets that runs parallel to the timeline's clips, so a clip's index finds its
 * asset. Entering a clip prepares the asset's request, starts it and keeps the resulting sound;
 * updates scale that sound's volume by the clip's weight, and leaving stops it. Named sounds are
 * looked up again at each entry, which lets them follow a change of language.
 */
#include "Framework/Timeline/AudioPlayTrack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Framework/Audio/AudioCoreLinks.h"
#include "Framework/Startup/AudioGroupSettings.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Utils/Utils.h"

namespace Qel::Timeline {

using Audio::AudioCoreLinks;

double AudioPlayAsset::CalculateDuration(const Engine::AudioClip& c)
{
    // Seconds at normal pitch: 88200 samples at 44100 Hz give 2. A clip without a frequency counts
    // as having no length.
    return c.Frequency() > 0 ? static_cast<double>(c.Samples()) / c.Frequency() : 0.0;
}

double AudioPlayAsset::CalculatePitch(const Engine::AudioClip& c, double requiredDuration)
{
    // The pitch that fits the clip into the wanted time: 3 seconds into 2 needs 1.5. A required
    // length of zero or less leaves the pitch at 1.
    return requiredDuration > 0 ? CalculateDuration(c) / requiredDuration : 1.0;
}

std::string AudioPlayAsset::DisplayName() const
{
    if (kind == Kind::Clip) return clip ? "Clip: " + clip->Name() : "Audio Clip";
    return clipName.empty() ? "Audio In Resources" : "Res: " + clipName;
}

void AudioPlayAsset::SetStretching(const Engine::AudioClip& found)
{
    double d = CalculateDuration(found);
    if (!allowStretching) {
        totalDuration = d;
        return;
    }
    // In the standard language the line is itself the measure, so its length at the current pitch
    // is stored for later entries in other languages. A stored length under a tenth of a second
    // counts as not known and is replaced in the same way.
    if (AudioCoreLinks::CurrentLanguage() == QelSettings::Settings().audio_standard_lang ||
        standardDuration < static_cast<double>(0.1f)) {
        totalDuration = d;
        standardDuration = d / std::abs(stream.Pitch());
        return;
    }
    // The limits keep a voice from sounding unnatural, at the price of an inexact match. A 3
    // second line against a standard of 2.5 asks for 1.2, gets 1.15 and lasts about 2.61 seconds.
    float pitch = std::clamp(static_cast<float>(d / standardDuration), 0.85f, 1.15f);
    stream.Pitch(pitch);
    totalDuration = d / stream.Pitch();
}

bool AudioPlayAsset::Prepare(bool unscaledTime)
{
    // Clearing first means that a failed lookup leaves the request empty instead of repeating the
    // clip of the previous entry.
    stream.SetClips({});
    if (kind == Kind::Clip) {
        if (clip) {
            totalDuration = CalculateDuration(*clip);
            stream.SetClips({clip});
        }
    } else if (auto found = clipName.empty() ? nullptr : AudioCoreLinks::GetSound(clipName)) {
        SetStretching(*found);
        stream.SetClips({found});
    }
    if (stream.Clips().empty()) return false;
    // A timeline that runs on unscaled time goes on through a pause, so its sounds must do so too.
    stream.IgnorePause(unscaledTime);
    return true;
}

void AudioPlayTrack::Register()
{
    Engine::TimelineTracks::Register(typeName, [] { return std::make_unique<AudioPlayTrack>(); });
}

namespace {
// Timelines may use the track from the first scene on.
const bool registered = (AudioPlayTrack::Register(), true);
}  // namespace

std::string AudioPlayTrack::ResetName() const
{
    return "Play " + AudioGroupSettings::GetDefaultNameGroup(group);
}

void AudioPlayTrack::RefreshTrack()
{
    // Set before the reading, so a track whose data throws is not read again at every clip.
    refreshed = true;
    const auto& data = Data();
    group = data.fields.Int("group", 0);
    allowDuplicate = data.fields.Bool("allowDuplicate", true);
    auto mixer = data.fields.String("mixerGroup");
    mixerGroup = mixer.empty() ? nullptr : Engine::AudioEngine::Group(mixer);
    assets.clear();
    // Sized in full before the loop, so each clip index stays valid even if reading stops early.
    // Assets not reached keep their defaults, a named sound without a name, and Prepare refuses
    // those.
    assets.resize(data.clips.size());
    try {
        for (std::size_t i = 0; i < data.clips.size(); ++i) RefreshClip(data.clips[i], assets[i]);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio Track");
    }
}

void AudioPlayTrack::RefreshClip(const Engine::TimelineClip& clip, AudioPlayAsset& asset)
{
    const auto& f = clip.fields;
    if (f.Has("clip")) {
        asset.kind = AudioPlayAsset::Kind::Clip;
        asset.clip = Engine::Resources::Load<Engine::AudioClip>(f.String("clip"));
    } else if (f.Has("name")) {
        asset.kind = AudioPlayAsset::Kind::Name;
        asset.clipName = f.String("name");
        asset.standardDuration = f.Float("standardDuration", 0);
        asset.allowStretching = f.Bool("allowStretching", false);
    } else {
        Engine::Log::Warning("Qel Audio Track found unknown Clip type in track {} of Timeline: {}", Data().name,
                             Director().asset ? Director().asset->name : std::string());
        return;
    }
    // The request is set up once here; Prepare later changes its clips, its pause rule and, for a
    // stretched line, its pitch.
    asset.stream.Group(group)
        .AllowDuplicate(allowDuplicate)
        .MixerGroup(mixerGroup)
        .StartTime(f.Float("clipIn", 0))
        .Pitch(f.Float("timeScale", 1));
}

void AudioPlayTrack::OnPlay()
{
    if (!refreshed) RefreshTrack();
}

void AudioPlayTrack::ClipEnter(const Engine::TimelineClip&, int index)
{
    // A clip can be entered before OnPlay has run, and the assets must exist before they are
    // indexed.
    if (!refreshed) RefreshTrack();
    // Scrubbing a paused or stopped timeline plays nothing.
    if (!Director().IsPlaying()) return;
    auto& asset = assets[static_cast<std::size_t>(index)];
    if (!asset.Prepare(Director().timeUpdateMode == Engine::DirectorUpdate::UnscaledGameTime)) return;
    asset.stream.DisableManagedStopCall();
    auto sound = asset.stream.Start();
    sound.SetAllowWarnings(false);
    asset.playing = sound;
}

void AudioPlayTrack::ClipUpdate(const Engine::TimelineClip&, int index, float, float weight)
{
    auto& asset = assets[static_cast<std::size_t>(index)];
    // The weight scales the request's own volume: weight 0.5 on volume 0.8 plays at 0.4. The sound
    // may have ended before its clip does, hence the live check.
    if (asset.stream.Volume() > 0 && asset.playing && asset.playing->IsLive())
        asset.playing->Volume(weight * asset.stream.Volume());
}

void AudioPlayTrack::ClipExit(const Engine::TimelineClip&, int index)
{
    StopClip(assets[static_cast<std::size_t>(index)]);
}

void AudioPlayTrack::StopClip(AudioPlayAsset& asset)
{
    if (asset.playing && asset.playing->IsLive()) asset.playing->Stop();
    // Dropping the handle makes later updates of this clip do nothing until it is entered again.
    asset.playing.reset();
}

}  // namespace Qel::Timeline
