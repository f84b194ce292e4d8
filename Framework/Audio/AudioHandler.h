#pragma once
// A play request: the clips to play and how (group, volume, loops, pitch, pauses between clips, the
// duplicate rule, the listener pause, completion and stop actions), set up fluently and started
// with `Start()`, which returns the sound's handle. Once its sound plays, settings that cannot
// change log an error and the others reach the playing sound.
//
//     AudioControllerBase::Play({"Knock", "||0.5", "Knock"}).LikeVoice().OnComplete({this, &Self::Open}).Start();

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Audio/PlayingSound.h"
#include "Framework/Events/Delegate.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Qel::Audio {

using ClipList = std::vector<std::shared_ptr<Engine::AudioClip>>;

class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(ClipList clips) : audioClips(std::move(clips)) {}

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice() { return Group(1); }
    AudioHandler& LikeMusic() { return Group(2); }
    AudioHandler& AllowDuplicate(bool value);
    AudioHandler& IgnorePause(bool value);
    AudioHandler& Intervals(std::vector<float> values);
    // Adds to the existing pauses position by position, or sets them when there are none.
    AudioHandler& AddIntervals(const std::vector<float>& values);
    AudioHandler& StartTime(float seconds);
    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool value);
    // Plays of the whole list: 0 and 1 once, negative for ever.
    AudioHandler& Loops(int repetitions);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(Engine::AudioMixerGroup* group);
    AudioHandler& OnComplete(Action action);
    AudioHandler& OnStop(Action action);
    AudioHandler& DisableManagedStopCall();
    // Other names for the setters above.
    AudioHandler& SetVolume(float value = 1) { return Volume(value); }
    AudioHandler& SetLoop(bool value = false) { return Loop(value); }
    AudioHandler& SetPitch(float value = 1) { return Pitch(value); }
    AudioHandler& SetIgnorePause(bool value = false) { return IgnorePause(value); }
    AudioHandler& SetIntervals(std::vector<float> values) { return Intervals(std::move(values)); }
    AudioHandler& SetMixerGroup(Engine::AudioMixerGroup* group) { return MixerGroup(group); }

    float Volume() const { return volume; }
    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    int GroupIndex() const { return streamGroupId; }
    int Repeats() const { return repeats; }
    bool DuplicatesAllowed() const { return duplicatesAllowed; }
    bool IgnoresPause() const { return ignorePause; }
    bool ManagedStop() const { return managedCallStop; }
    float StartTimeSeconds() const { return startTime; }
    Engine::AudioMixerGroup* Mixer() const { return mixerGroup; }
    const std::vector<float>& IntervalList() const { return intervals; }
    const ClipList& Clips() const { return audioClips; }
    void SetClips(ClipList clips) { audioClips = std::move(clips); }
    const std::vector<Action>& CompleteActions() const { return completeAction; }
    const std::vector<Action>& StopActions() const { return stopAction; }
    void ClearCompleteActions() { completeAction.clear(); }

    // Starts anew on a pooled stream of the group, or on the caller's own source.
    PlayingSound Start(Engine::AudioSource* ownSource = nullptr);
    PlayingSound Play(Engine::AudioSource* ownSource = nullptr) { return Start(ownSource); }
    // Starts only when its sound does not play already.
    PlayingSound Playing();
    PlayingSound Wait() { return Playing(); }
    bool IsStarted() const;
    const PlayingSound& Sound() const { return playingSound; }
    // Started: the time left; otherwise starts now and gives the new sound's length.
    explicit operator float();
    // A voice line: nothing while the group is muted; `animation(true)` now and `(false)` at its end.
    std::optional<PlayingSound> StartPhrase(const Delegate<void(bool)>& animation = nullptr);

    // The sequence's full length: pauses and clips at this pitch, one frame per clip.
    float CalculateFullLength() const;

private:
    bool Refused(const char* label) const;

    bool loop = false;
    float volume = 1;
    int streamGroupId = 0;
    bool duplicatesAllowed = true;
    bool ignorePause = false;
    bool managedCallStop = true;
    int repeats = 0;
    float pitch = 1;
    float startTime = 0;
    std::vector<float> intervals;
    Engine::AudioMixerGroup* mixerGroup = nullptr;
    std::vector<Action> completeAction;
    std::vector<Action> stopAction;
    ClipList audioClips;
    PlayingSound playingSound;
};

}  // namespace Qel::Audio
