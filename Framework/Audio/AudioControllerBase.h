#pragma once
// The audio service behind the game's facade: the sound groups made from the project settings, the
// main volume (the listener's, saved as "QelMainVolume"), stops and queries over every group, the
// release of sounds when a transition covers the screen, the play gate, and the play entry points
// that build requests from sound names or clips. It starts on first use and lives for the run.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Audio/AudioHandler.h"

namespace Engine {
class AudioClip;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}

namespace Qel::Audio {

class AudioStreamContainer;

class AudioControllerBase {
public:
    static constexpr const char* mainVolumePref = "QelMainVolume";
    // A list entry beginning with this is a pause, in seconds: "||0.5".
    static constexpr std::string_view PAUSE = "||";

    static AudioStreamContainer& GetGroup(int index);
    static int GroupCount();
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool musicLike);

    static void SetVolume(float volume, bool savePrefs = false);
    static float GetVolume();
    static void Mute(bool mainMute, bool savePrefs = false);
    static bool IsMuted();
    static void Pause(bool paused);
    static bool IsPaused();
    static void SetSoundsVolume(float volume, bool savePrefs = false);
    static void SetMusicVolume(float volume, bool savePrefs = false);
    [[deprecated("use Mute or the group mutes")]] static void MuteAllStreams(bool mute, bool savePrefs = false);
    [[deprecated("use Mute or the group mutes")]] static void EnableSounds(bool enable, bool savePrefs = false);
    static bool IsEnabledSounds();
    static int StopSound(std::string_view sndName, float fadeDuration = 0);
    static void Release(bool leaveMusic = false);
    static void ReleaseLeaveMusic();
    static bool IsSoundPlaying(std::string_view sndName, bool searchInWholeSequence = false);
    static std::shared_ptr<Engine::AudioClip> GetSound(std::string_view sndName);
    static void ReleaseOnChangeScene(bool enabled);
    // The developer menu's row: a toggle "Enable Music" that mutes the MUSIC group while off,
    // for the run only.
    static void AddMuteMusicToHiddenMenu(Engine::UI::RectTransform& parent);
    static bool IsValidPlay();

    static AudioHandler Play(const std::vector<std::string>& sound);
    static AudioHandler Play(std::initializer_list<std::string_view> sound);
    static AudioHandler Play(const ClipList& clips);
    static AudioHandler PlayRandom(const std::vector<std::string>& sound);
    static AudioHandler PlayRandom(const ClipList& clips);
    static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(std::shared_ptr<Engine::AudioClip> clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(std::string_view sndName, float volumeOverride = 1, bool loop = false);

    // The service's start, done on first use; public for the start-up hook and for tests.
    static void EnsureStarted();
    // The scene loader's moments (reached through AudioCoreLinks).
    static void OnScreenObscured();
    static void OnLoadProgressChange(float progress);

protected:
    AudioControllerBase() = default;
};

}  // namespace Qel::Audio
