/*
 * Holds one state per run, made of the sound groups, the play gate and the scene-release switch,
 * and works on it through static functions. Most of them reach EnsureStarted first, which reads
 * the saved volume, joins the scene loader's events and builds the groups from the settings. Play
 * turns names or clips into an AudioHandler request, which stays silent until it is started, while
 * PlayMusic and PlayVoice start theirs themselves. The loader's events close and reopen the gate,
 * and AudioHandler::Start asks for it through IsValidPlay before it takes a stream.
 */
#include "Framework/Audio/AudioControllerBase.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Audio/AudioCoreLinks.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Qel::Audio {

namespace {

using Utility::QelDebugExtensions;

// validPlay is the gate that AudioHandler::Start obeys. releaseOnChangeScene governs only the
// moment the screen is covered; progress reports move the gate whatever its value.
struct Service {
    bool started = false;
    bool validPlay = true;
    bool releaseOnChangeScene = true;
    // Containers never move once made: streams keep a pointer to theirs.
    std::deque<std::unique_ptr<AudioStreamContainer>> groups;
};
Engine::RunStatic<std::shared_ptr<Service>> service;

// Makes the state on demand but does not start the service, so code that needs the groups must
// call EnsureStarted first or it finds an empty list.
Service& Get()
{
    if (!*service) *service = std::make_shared<Service>();
    return **service;
}

// A pause entry's seconds; text that is not a number adds nothing.
float ReadPause(std::string_view text)
{
    float value = 0;
    // The number must fill the whole text: "0.5" gives 0.5, while "0.5s" and an empty text give 0.
    // A minus sign is accepted, so "||-1" takes a second off the pause gathered so far.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

void AudioControllerBase::EnsureStarted()
{
    auto& s = Get();
    if (s.started) return;
    // Set before the rest of the start, so that a call coming back here meanwhile, for instance
    // from the mute listener, returns instead of starting again. Such a call finds no groups yet.
    s.started = true;
    s.validPlay = true;
    // The loader's events empty when the run ends, as this state does, so each run joins once.
    SceneLoaderBase::OnScreenObscured() += &AudioControllerBase::OnScreenObscured;
    SceneLoaderBase::AddLoadProgressListener(&AudioControllerBase::OnLoadProgressChange);
    float mainVolume = Engine::Preferences::GetFloat(mainVolumePref, 1);
    Engine::AudioEngine::SetVolume(mainVolume);
    Engine::AudioEngine::SetPaused(false);
    // A volume below 0.01 is reported as muted: 0.005 is, 0.01 is not. Without a saved value the
    // volume is 1.
    AudioCoreLinks::MuteSounds(mainVolume < 0.01f);
    // The order in the settings fixes each group's index, and the play functions below rely on 1
    // for voices and 2 for music.
    const auto& groups = QelSettings::Settings().audio_groups;
    for (std::size_t i = 0; i < groups.size(); ++i)
        s.groups.push_back(std::make_unique<AudioStreamContainer>(
            groups[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
}

// Throws std::out_of_range for an index without a group. A request only stores its index, so a
// wrong one shows up when the request starts, not when it is built.
AudioStreamContainer& AudioControllerBase::GetGroup(int index)
{
    EnsureStarted();
    auto& groups = Get().groups;
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size())
        throw std::out_of_range(fmt::format("no sound group {}", index));
    return *groups[static_cast<std::size_t>(index)];
}

int AudioControllerBase::GroupCount()
{
    EnsureStarted();
    return static_cast<int>(Get().groups.size());
}

// The pointers are borrowed: the service owns the containers, and the vector is a fresh copy that
// the caller may change.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups()
{
    EnsureStarted();
    std::vector<AudioStreamContainer*> out;
    for (auto& g : Get().groups) out.push_back(g.get());
    return out;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool musicLike)
{
    std::vector<AudioStreamContainer*> out;
    for (auto* g : GetGroups())
        if (g->IsMusicLike() == musicLike) out.push_back(g);
    return out;
}

void AudioControllerBase::SetVolume(float volume, bool savePrefs)
{
    EnsureStarted();
    Engine::AudioEngine::SetVolume(volume);
    // Without savePrefs only the listener's volume changes; the stored value and the muted state
    // told to AudioCoreLinks stay as they were.
    if (savePrefs) {
        Engine::Preferences::SetFloat(mainVolumePref, volume);
        AudioCoreLinks::MuteSounds(volume < 0.01f);
    }
}

float AudioControllerBase::GetVolume()
{
    EnsureStarted();
    return Engine::AudioEngine::Volume();
}

// Unmuting sets the full volume and does not restore an earlier one: 0.4, muted and unmuted, ends
// at 1.
void AudioControllerBase::Mute(bool mainMute, bool savePrefs)
{
    SetVolume(mainMute ? 0.f : 1.f, savePrefs);
}

// Only an exact zero counts here, unlike the 0.01 threshold used for the state sent to
// AudioCoreLinks.
bool AudioControllerBase::IsMuted()
{
    return GetVolume() == 0.f;
}

void AudioControllerBase::Pause(bool paused)
{
    EnsureStarted();
    Engine::AudioEngine::SetPaused(paused);
}

bool AudioControllerBase::IsPaused()
{
    EnsureStarted();
    return Engine::AudioEngine::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool savePrefs)
{
    for (auto* g : GetGroups(false)) g->SetVolume(volume, savePrefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool savePrefs)
{
    for (auto* g : GetGroups(true)) g->SetVolume(volume, savePrefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool savePrefs)
{
    for (auto* g : GetGroups()) g->Mute(mute, savePrefs);
}

void AudioControllerBase::EnableSounds(bool enable, bool savePrefs)
{
    for (auto* g : GetGroups()) g->Mute(!enable, savePrefs);
}

// Needs a main volume other than zero and at least one unmuted group, so it is false when the
// settings define no groups.
bool AudioControllerBase::IsEnabledSounds()
{
    if (GetVolume() == 0.f) return false;
    for (auto* g : GetGroups())
        if (!g->IsMuted()) return true;
    return false;
}

int AudioControllerBase::StopSound(std::string_view sndName, float fadeDuration)
{
    int sum = 0;
    for (auto* g : GetGroups()) sum += g->StopSound(sndName, fadeDuration);
    return sum;
}

void AudioControllerBase::Release(bool leaveMusic)
{
    if (leaveMusic) {
        ReleaseLeaveMusic();
        return;
    }
    for (auto* g : GetGroups()) g->StopSounds(0);
}

void AudioControllerBase::ReleaseLeaveMusic()
{
    for (auto* g : GetGroups(false)) g->StopSounds(0);
}

bool AudioControllerBase::IsSoundPlaying(std::string_view sndName, bool searchInWholeSequence)
{
    for (auto* g : GetGroups())
        if (g->IsSoundPlaying(sndName, searchInWholeSequence)) return true;
    return false;
}

std::shared_ptr<Engine::AudioClip> AudioControllerBase::GetSound(std::string_view sndName)
{
    return AudioCoreLinks::GetSound(sndName);
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled)
{
    EnsureStarted();
    Get().releaseOnChangeScene = enabled;
}

// With the release switched off this returns before touching the gate too, so sounds go on and new
// ones may still start at this moment.
void AudioControllerBase::OnScreenObscured()
{
    EnsureStarted();
    if (!Get().releaseOnChangeScene) return;
    ReleaseLeaveMusic();
    Get().validPlay = false;
}

void AudioControllerBase::OnLoadProgressChange(float progress)
{
    EnsureStarted();
    // Each report sets the gate afresh: 0.5 still keeps it closed, 0.51 opens it.
    Get().validPlay = progress > 0.5f;
}

bool AudioControllerBase::IsValidPlay()
{
    EnsureStarted();
    auto& s = Get();
    // Reopens a closed gate once no transition runs, so a load that never reports more than half
    // cannot block sounds for good. The repair happens on this query, not when the transition
    // ends.
    if (!s.validPlay && !AudioCoreLinks::IsLoadingLevel()) s.validPlay = true;
    return s.validPlay;
}

// Copies the views into strings, so the result does not depend on the caller's text, and passes
// the named vector on to the overload that does the work.
AudioHandler AudioControllerBase::Play(std::initializer_list<std::string_view> sound)
{
    std::vector<std::string> names;
    for (auto n : sound) names.emplace_back(n);
    return Play(names);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound)
{
    EnsureStarted();
    if (sound.empty()) {
        QelDebugExtensions::Error(QelDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
        return {};
    }
    // A lone entry is looked up as a name without the pause check. When no clip is found the
    // request is empty, and starting it only queues its actions for the next frame.
    if (sound.size() == 1) {
        ClipList clips;
        if (auto clip = GetSound(sound[0])) clips.push_back(std::move(clip));
        return AudioHandler(std::move(clips));
    }
    ClipList clips;
    std::vector<float> intervals;
    // Gathers pauses until a clip is found to put them before. {"A", "||0.5", "||0.25", "B"} gives
    // the clips A and B with the intervals 0 and 0.75. If A is missing, the pauses around it still
    // add up in front of B.
    float pending = 0;
    for (auto& entry : sound) {
        std::string_view e = entry;
        if (e.starts_with(PAUSE)) {
            pending += ReadPause(e.substr(PAUSE.size()));
            continue;
        }
        if (auto clip = GetSound(e)) {
            intervals.push_back(pending);
            clips.push_back(std::move(clip));
            pending = 0;
        }
    }
    if (clips.empty()) {
        QelDebugExtensions::Error(
            QelDebug::Audio, fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(sound, ", ")));
        return {};
    }
    // A pause after the last clip has no clip to precede, so the list ends up one longer than the
    // clips: a closing "||1" in the example above gives 0, 0.75, 1.
    if (pending > 0) intervals.push_back(pending);
    AudioHandler handler(std::move(clips));
    handler.Intervals(std::move(intervals));
    return handler;
}

AudioHandler AudioControllerBase::Play(const ClipList& clips)
{
    EnsureStarted();
    if (clips.empty()) {
        QelDebugExtensions::Error(QelDebug::Audio, "The list of clips to play must not be empty");
        return {};
    }
    // Only the first clip is checked, the one whose name the duplicate rule uses. Later null
    // entries stay in the list.
    if (!clips.front()) {
        QelDebugExtensions::Error(QelDebug::Audio, "A missing clip was asked to play");
        return {};
    }
    return AudioHandler(clips);
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound)
{
    // An empty list goes to Play for its error and empty request, since there is no entry to draw.
    // The drawn entry is passed on alone and so is treated as a name, even if it begins with the
    // pause mark.
    if (sound.empty()) return Play(sound);
    return Play(std::vector<std::string>{
        sound[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sound.size())))]});
}

AudioHandler AudioControllerBase::PlayRandom(const ClipList& clips)
{
    if (clips.empty()) return Play(clips);
    return Play(ClipList{clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]});
}

// With duplicates off, asking for music that already plays does not restart it: the running sound
// takes the new volume and loop setting, and its handle is returned.
PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop)
{
    return Play({name}).Group(2).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayMusic(std::shared_ptr<Engine::AudioClip> clip, float volume, bool loop)
{
    return Play(ClipList{std::move(clip)}).Group(2).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view sndName, float volumeOverride, bool loop)
{
    return Play({sndName}).Group(1).Volume(volumeOverride).AllowDuplicate(false).Loop(loop).Start();
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Engine::UI::RectTransform& parent)
{
    constexpr int musicGroup = 2;
    // Tested first because GetGroup throws when the settings define fewer than three groups; the
    // menu then simply gets no toggle.
    if (musicGroup >= GroupCount()) return;
    CanvasConstructor::AddToggle(parent, "Enable Music", !GetGroup(musicGroup).IsMuted(),
                                 [](CanvasConstructor::ChangeToggle&, bool on) {
                                     if (musicGroup < GroupCount()) GetGroup(musicGroup).Mute(!on, false);
                                 });
}

QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AudioControllerBase::AddMuteMusicToHiddenMenu);

}  // namespace Qel::Audio
