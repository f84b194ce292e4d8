#include "Framework/Audio/AudioController.h"

#include "Framework/Audio/AudioStreamContainer.h"

namespace Qel {

using namespace Audio;

AudioStreamContainer& AudioController::GetGroup(StreamGroup group)
{
    return AudioControllerBase::GetGroup(static_cast<int>(group));
}

float AudioController::GetGroupVolume(StreamGroup group)
{
    return GetGroup(group).Volume();
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume)
{
    GetGroup(group).SetVolume(volume, false);
}

void AudioController::MuteStreams(StreamGroup group, bool mute, bool savePrefs)
{
    GetGroup(group).Mute(mute, savePrefs);
}

void AudioController::EnableMusic(bool enable)
{
    GetGroup(StreamGroup::MUSIC).Mute(!enable, true);
}

int AudioController::StopSound(std::string_view sndName, StreamGroup group)
{
    return GetGroup(group).StopSound(sndName, 0);
}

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
    return Play({sndName}).Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(std::shared_ptr<Engine::AudioClip> clip, StreamGroup group,
                                        float volumeOverride, bool loop)
{
    return Play(ClipList{std::move(clip)}).Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop).Start();
}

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
    auto request = Play(sndNames);
    request.Group(static_cast<int>(group)).Volume(volumeOverride).Loop(loop);
    if (interval > 0) request.AddIntervals(std::vector<float>(sndNames.size(), interval));
    return request.Start();
}

}  // namespace Qel
