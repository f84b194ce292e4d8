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
    [[deprecated("use GetGroupVolume")]] static float GetStreamVolume(StreamGroup group);
    // Not saved: it lasts for the run.
    static void SetStreamsVolume(StreamGroup group, float volume);
    [[deprecated("use SetStreamsVolume(group, volume)")]] static void SetStreamsVolume(float volume, StreamGroup group);
    [[deprecated("use SetMusicVolume or SetSoundsVolume")]] static void SetStreamsVolume(float volume, bool isMusic);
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

    // On the caller's own source, or a pooled stream of the group without one; each gives the
    // time left of the sound it started.
    [[deprecated("build the request with Play")]] static float PlaySound(std::shared_ptr<Engine::AudioClip> clip,
                                                                         Engine::AudioSource* customSrc,
                                                                         StreamGroup group, float volumeOverride = 1,
                                                                         bool loop = false, float pitch = 1,
                                                                         Action onComplete = nullptr);
    [[deprecated("build the request with Play")]] static float PlaySound(std::string_view sndName,
                                                                         Engine::AudioSource* customSrc,
                                                                         StreamGroup group = StreamGroup::FX,
                                                                         float volumeOverride = 1, bool loop = false,
                                                                         float pitch = 1, Action onComplete = nullptr);
    [[deprecated("build the request with Play")]] static float PlaySound(const Audio::ClipList& clips,
                                                                         Engine::AudioSource* customSrc,
                                                                         StreamGroup group = StreamGroup::FX,
                                                                         std::vector<float> intervals = {},
                                                                         float volumeOverride = 1, bool loop = false,
                                                                         float pitch = 1, Action onComplete = nullptr);
    [[deprecated("build the request with Play")]] static float PlaySound(
        const std::vector<std::string>& sndNames, Engine::AudioSource* customSrc, StreamGroup group = StreamGroup::FX,
        float interval = 0, float volumeOverride = 1, bool loop = false, float pitch = 1, Action onComplete = nullptr);

private:
    static Audio::AudioHandler& AddEqualIntervals(Audio::AudioHandler& request, std::size_t count, float interval);
};

// The request's group and the group itself by the game's names.
inline Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group = StreamGroup::FX)
{
    return handler.Group(static_cast<int>(group));
}
inline Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group = StreamGroup::FX)
{
    return handler.Group(static_cast<int>(group));
}
inline Audio::AudioStreamContainer& Container(StreamGroup type)
{
    return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

namespace Audio {

// Older questions about the groups by the game's names.
class [[deprecated("ask the group: AudioController::GetGroup")]] Common
{
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    // The music mute for a music-like group, the effects mute for any other (voices included).
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

}  // namespace Audio

}  // namespace Qel
