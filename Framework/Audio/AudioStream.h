#pragma once
// One engine audio source in use by a sound group: the sound on it now, its own volume, pitch and
// mute on top of the group's, its completion actions and stop listeners, and the routines that
// watch a single clip's end, play a clip sequence and fade its volume. Pooled streams live for the
// run; a stream on a caller's own source leaves its group when it stops.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Framework/Events/SafeEvent.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Qel::Audio {

class AudioHandler;
class AudioStreamContainer;
class PlayingSound;
struct AudioSequenceStream;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    // Switches the source's play-on-enable off. The caller binds the stream to the group.
    AudioStream(Engine::AudioSource* source, AudioStreamContainer& container);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The source still exists.
    explicit operator bool() const { return Source() != nullptr; }
    Engine::AudioSource* Source() const { return source.Get(); }
    AudioStreamContainer& Container() const { return *container; }

    void SetVolume(float value);
    void SetMute(bool value);
    void SetPitch(float value);
    void SetOutputMixerGroup(Engine::AudioMixerGroup* group);
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsSequence() const { return sequence != nullptr; }
    bool IsPlayingClip(std::string_view clipName, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    bool IsAttachedTo(const Engine::GameObject& object) const;
    // A pooled source, on the group's holder object.
    bool IsPooled() const;

    // Fades to silence over at most the time left, then stops.
    void Stop(float fadeDuration);
    void Stop();
    void Pause(bool value);
    void SetSmoothVolume(float duration, float target, Action callback);
    void OnGroupVolume(float groupVolume);
    void LogClip(std::string_view message, bool error) const;

    PlayingSound Play(AudioHandler& handler);
    void SetLoops(int repetitions);
    // The natural end: stop listeners, then the completion actions.
    void CompleteStream();
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    // Once a frame while a clip is awaited: the time scale reaches the pitch, and whether it still plays.
    bool KeepWaitingForEnd();

    bool playing = false;
    bool paused = false;
    bool muteSelf = false;
    float volumeSelf = 1;
    float pitchSelf = 1;
    // Each sound started on the stream gets a new number; handles of earlier sounds are dead.
    std::uint64_t generation = 0;
    std::vector<Action> onComplete;
    SafeEvent<void()> onStop;
    std::shared_ptr<AudioSequenceStream> sequence;

private:
    Engine::Routine SmoothVolume(float target, float duration, Action callback);
    Engine::Routine EndMonitor();
    void ApplyPitch();

    Engine::Ref<Engine::AudioSource> source;
    AudioStreamContainer* container;
    Engine::RoutineHandle soundStopMonitor;
    Engine::RoutineHandle smoothVolumeChange;
};

// A running clip sequence: the pauses before each clip, the clips, and repeated passes.
struct AudioSequenceStream {
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    std::vector<float> intervals;
    float length = 0.1f;
    int repeats = 0;
    std::size_t index = 0;
    bool delayNow = true;
    Engine::RoutineHandle routine;

    static Engine::Routine Run(std::shared_ptr<AudioStream> stream, std::shared_ptr<AudioSequenceStream> self);
};

}  // namespace Qel::Audio
