#pragma once
// One sound group: its settings, volume and mute (saved in the preferences), its solo rule, and the
// pool of streams whose sources sit on the group's persistent holder object. Stops and name queries
// walk the group's streams in the order they were bound.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Framework/Events/SafeEvent.h"
#include "Framework/Startup/AudioGroupSettings.h"

namespace Engine {
class GameObject;
}

namespace Qel::Audio {

class AudioStream;
class PlayingSound;

class AudioStreamContainer {
public:
    // Told a sound name (empty for the whole group) and a counter that listeners may raise.
    using CounterCallback = Delegate<void(std::string_view, int&)>;

    static constexpr const char* settings_volume_pref = "qelgroupvolume";
    static constexpr const char* settings_muted_pref = "qelgroupmuted";
    static constexpr const char* holderSuffix = "SoundSources";

    AudioStreamContainer(const AudioGroupSettings& settings, std::string name);
    AudioStreamContainer(const AudioStreamContainer&) = delete;
    AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

    const std::string& Name() const { return name; }
    const AudioGroupSettings& Settings() const { return groupSettings; }
    bool IsMusicLike() const { return groupSettings.isMusicLike; }

    float Volume() const { return volume; }
    void SetVolume(float value, bool savePrefs = false);
    // Faded over `duration` seconds of real time, in steps of 0.2 s.
    void SetVolume(float value, float duration, bool savePrefs = false);
    float VolumeMultiplierForStreams() const { return volume * groupSettings.volume_multiplier; }
    void Mute(bool param, bool savePrefs = false);
    bool IsMuted() const { return mute; }
    bool Solo() const { return soloPlaying; }
    void SetSolo(bool value) { soloPlaying = value; }
    bool HandleTimeScale() const { return handleTimeScale; }
    void SetHandleTimeScale(bool value);

    // Stops every stream that plays the clip anywhere in its sequence; the count, as listeners left it.
    int StopSound(std::string_view sndName, float fadeDuration = 0);
    void StopSounds(float fadeDuration = 0);
    [[deprecated("use StopSounds")]] void Release() { StopSounds(0); }
    bool IsSoundPlaying(std::string_view sndName, bool searchInWholeSequence = false);
    bool IsSoundPlayingAny();
    PlayingSound GetPlaying(std::string_view sndName) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    // A pooled stream that is not playing, made when every one is busy.
    std::shared_ptr<AudioStream> GetEmpty();
    // The solo rule, before a new sound of the group starts.
    void OnPrepareNewSound();
    void BindStream(std::shared_ptr<AudioStream> stream);
    void UnbindStream(const AudioStream* stream);

    const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements; }
    Engine::GameObject* Holder() const { return holder.Get(); }

    std::vector<CounterCallback> OnSoundPlayingRequest;
    std::vector<CounterCallback> OnStopSound;
    std::vector<Delegate<void(float)>> OnGroupVolumeChanged;
    SafeEvent<void(bool)> groupMuted;

private:
    Engine::Routine FadeGroupVolume(float target, float duration);
    void ApplyVolumeToStreams();
    void TellStopped(std::string_view name, int& count);
    void TellVolume(float effective);

    std::string name;
    AudioGroupSettings groupSettings;
    Engine::Ref<Engine::GameObject> holder;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume = 1;
    bool handleTimeScale = false;
    bool mute = false;
    bool soloPlaying = false;
    Engine::RoutineHandle fadeVolumeAction;
};

}  // namespace Qel::Audio
