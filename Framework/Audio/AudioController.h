#pragma once
// The game's audio facade: everything of the audio service, plus forms that take the game's sound
// groups by name instead of by index. The game plays through PlaySound and PlayVoice, stops through
// Release, StopSound and handles, and asks IsSoundPlaying before some of its reactions.
//
//     AudioController::PlaySound("Door - Open");
//     AudioController::PlayVoice("6wj-237").OnComplete({this, &Self::Next});

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Audio/AudioControllerBase.h"

namespace Qel {

enum class StreamGroup : std::int32_t { FX = 0, VOICE = 1, MUSIC = 2 };

class AudioController : public Audio::AudioControllerBase {
public:
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    static Audio::AudioStreamContainer& GetGroup(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    // Not saved: it lasts for the run.
    static void SetStreamsVolume(StreamGroup group, float volume);
    static void MuteStreams(StreamGroup group, bool mute, bool savePrefs = false);
    [[deprecated("use MuteStreams")]] static void EnableMusic(bool enable);
    static int StopSound(std::string_view sndName, StreamGroup group);
    // Every stream of that group stops at once.
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(std::string_view sndName, StreamGroup group);

    static Audio::PlayingSound PlaySound(std::string_view sndName, StreamGroup group = StreamGroup::FX,
                                         float volumeOverride = 1, bool loop = false);
    static Audio::PlayingSound PlaySound(std::shared_ptr<Engine::AudioClip> clip, StreamGroup group = StreamGroup::FX,
                                         float volumeOverride = 1, bool loop = false);
    static Audio::PlayingSound PlaySound(const Audio::ClipList& clips, StreamGroup group = StreamGroup::FX,
                                         std::vector<float> intervals = {}, float volumeOverride = 1,
                                         bool loop = false);
    // With `interval` above 0, that pause comes before every clip, the first included.
    static Audio::PlayingSound PlaySound(const std::vector<std::string>& sndNames, StreamGroup group = StreamGroup::FX,
                                         float interval = 0, float volumeOverride = 1, bool loop = false);
};

// The request's group by the game's names.
inline Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group = StreamGroup::FX)
{
    return handler.Group(static_cast<int>(group));
}

}  // namespace Qel
