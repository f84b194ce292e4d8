/*
 * Offers the audio base's functions in terms of StreamGroup and turns the many forms of PlaySound
 * into one kind of request. Each form starts with Play, adds group, volume, loop and whatever else
 * it was given, and ends with Start, since the request only collects settings until then. Forms
 * without a source of their own return a PlayingSound, while those with `customSrc` return a
 * float. The functions of Common answer questions about a group from the same containers.
 */
#include "Framework/Audio/AudioController.h"

#include "Framework/Audio/AudioStreamContainer.h"

namespace Qel {

using namespace Audio;

// The enum's number is the key the base looks groups up by, so renumbering StreamGroup would send
// sounds and settings to other groups.
AudioStreamContainer& AudioController::GetGroup(StreamGroup group)
{
    return AudioControllerBase::GetGroup(static_cast<int>(group));
}

float AudioController::GetGroupVolume(StreamGroup group)
{
    return GetGroup(group).Volume();
}

float AudioController::GetStreamVolume(StreamGroup group)
{
    return GetGroupVolume(group);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume)
{
    GetGroup(group).SetVolume(volume, false);
}

// Does the same as the overload that takes the group first; the argument types alone decide which
// is called.
void AudioController::SetStreamsVolume(float volume, StreamGroup group)
{
    GetGroup(group).SetVolume(volume, false);
}

// A bool as second argument selects this overload, which goes through the music or sounds setter
// instead of naming a group.
void AudioController::SetStreamsVolume(float volume, bool isMusic)
{
    if (isMusic)
        SetMusicVolume(volume, false);
    else
        SetSoundsVolume(volume, false);
}

void AudioController::MuteStreams(StreamGroup group, bool mute, bool savePrefs)
{
    GetGroup(group).Mute(mute, savePrefs);
}

void AudioController::EnableMusic(bool enable)
{
    // Enabling is the reverse of muting, so EnableMusic(false) becomes Mute(true, true), with the
    // save flag set in both directions.
    GetGroup(StreamGroup::MUSIC).Mute(!enable, true);
}

int AudioController::StopSound(std::string_view sndName, StreamGroup group)
{
    return GetGroup(group).StopSound(sndName, 0);
}

// Stops whatever the group plays, where StopSound picks by name; the group itself can be used
// again afterwards.
void AudioController::Release(StreamGroup group)
{
    GetGroup(group).StopSounds(0);
}

bool AudioController::IsSoundPlaying(std::string_view sndName, StreamGroup group)
{
    return GetGroup(group).IsSoundPlaying(sndName, false);
}

PlayingSound AudioController::PlaySound(std::string_view sndName, StreamGroup group, float volumeOverride, bool loop)
{
    // The braces make a list of one name, so a single sound takes the same path as a sequence.
    return Play({sndName}).Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(std::shared_ptr<Engine::AudioClip> clip, StreamGroup group,
                                        float volumeOverride, bool loop)
{
    // Naming ClipList makes this a request by clip and not by name.
    return Play(ClipList{std::move(clip)}).Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop).Start();
}

// The intervals are handed on as they come; their number is not compared with the number of clips
// here.
PlayingSound AudioController::PlaySound(const ClipList& clips, StreamGroup group, std::vector<float> intervals,
                                        float volumeOverride, bool loop)
{
    return Play(clips)
        .Group(static_cast<int>(group))
        .Volume(volumeOverride)
        .Loop(loop)
        .Intervals(std::move(intervals))
        .Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& sndNames, StreamGroup group, float interval,
                                        float volumeOverride, bool loop)
{
    // The request needs a name of its own because AddEqualIntervals takes it by reference. The
    // setters change it in place, so the result of the chain can be ignored.
    auto request = Play(sndNames);
    request.Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop);
    return AddEqualIntervals(request, sndNames.size(), interval).Start();
}

// Three sounds with an interval of 0.5 get the list 0.5, 0.5, 0.5. An interval of zero or less
// adds no list at all. The same request is returned so that Start can follow directly.
AudioHandler& AudioController::AddEqualIntervals(AudioHandler& request, std::size_t count, float interval)
{
    if (interval > 0) request.AddIntervals(std::vector<float>(count, interval));
    return request;
}

// The caller gets a number and no PlayingSound to hold, so `onComplete` is the way to learn from
// this call that the sound has ended.
float AudioController::PlaySound(std::shared_ptr<Engine::AudioClip> clip, Engine::AudioSource* customSrc,
                                 StreamGroup group, float volumeOverride, bool loop, float pitch, Action onComplete)
{
    return static_cast<float>(Play(ClipList{std::move(clip)})
                                  .Group(static_cast<int>(group))
                                  .Volume(volumeOverride)
                                  .Loop(loop)
                                  .Pitch(pitch)
                                  .OnComplete(std::move(onComplete))
                                  .Start(customSrc));
}

float AudioController::PlaySound(std::string_view sndName, Engine::AudioSource* customSrc, StreamGroup group,
                                 float volumeOverride, bool loop, float pitch, Action onComplete)
{
    return static_cast<float>(Play({sndName})
                                  .Group(static_cast<int>(group))
                                  .Volume(volumeOverride)
                                  .Loop(loop)
                                  .Pitch(pitch)
                                  .OnComplete(std::move(onComplete))
                                  .Start(customSrc));
}

// The sequence form with a source: one `onComplete` and one pitch are set for the request as a
// whole, not for each clip.
float AudioController::PlaySound(const ClipList& clips, Engine::AudioSource* customSrc, StreamGroup group,
                                 std::vector<float> intervals, float volumeOverride, bool loop, float pitch,
                                 Action onComplete)
{
    return static_cast<float>(Play(clips)
                                  .Group(static_cast<int>(group))
                                  .Volume(volumeOverride)
                                  .Loop(loop)
                                  .Intervals(std::move(intervals))
                                  .Pitch(pitch)
                                  .OnComplete(std::move(onComplete))
                                  .Start(customSrc));
}

float AudioController::PlaySound(const std::vector<std::string>& sndNames, Engine::AudioSource* customSrc,
                                 StreamGroup group, float interval, float volumeOverride, bool loop, float pitch,
                                 Action onComplete)
{
    auto request = Play(sndNames);
    request.Group(static_cast<int>(group))
        .Volume(volumeOverride)
        .Loop(loop)
        .Pitch(pitch)
        .OnComplete(std::move(onComplete));
    // The intervals have to be added before Start, which is the last step on the request.
    return static_cast<float>(AddEqualIntervals(request, sndNames.size(), interval).Start(customSrc));
}

bool Common::IsMusicLikeGroup(StreamGroup group)
{
    return AudioController::GetGroup(group).IsMusicLike();
}

// The answer comes from MUSIC for a music-like group and from FX for any other. The group's own
// mute is not asked: a music-like group muted by itself gives false while MUSIC is not muted.
bool Common::IsGroupSettingsMuted(StreamGroup group)
{
    auto settingsGroup = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
    return AudioController::GetGroup(settingsGroup).IsMuted();
}

float Common::GetGroupVolume(StreamGroup group)
{
    return AudioController::GetGroup(group).Volume();
}

bool Common::IsSoloGroup(StreamGroup group)
{
    return AudioController::GetGroup(group).Solo();
}

}  // namespace Qel
