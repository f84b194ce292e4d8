#pragma once
// Plays motions on a skeleton on numbered tracks: each track has a current entry and a queue, and
// a higher track overrides the bones its motion keys. A change of motion cross-fades for the
// entry's mix duration, so nothing pops; a finished one-shot holds its last pose and stays
// current. Listeners hear start, complete, end and key events after each change of state.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Vector.h"

namespace Engine {

class Skeleton;
class SkeletonData;
struct SkeletonEvent;

enum class TrackEventKind { Start, Complete, End, Event };

class AnimationState {
public:
    using Listener = std::function<void(TrackEventKind, TrackEntry&, const SkeletonEvent*)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's current entry and drops its queue. An unknown name logs an error and
    // returns an empty handle.
    TrackEntryRef SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track, starting when that one has played `delay`
    // seconds; a delay of 0 or less counts back from the end of its first play.
    TrackEntryRef AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Fades the track out over `mixDuration`, after which the track is empty.
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration);
    TrackEntryRef AddEmptyAnimation(int track, float mixDuration, float delay);
    // Stops at once, with no fade.
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryRef GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    void SetListener(Listener listener) { this->listener = std::move(listener); }

    // Multiplies every track's time, fades included.
    float timeScale = 1;

    void Update(float deltaTime);
    // Poses the skeleton's bones, slot colours, keyed attachments and draw order; world
    // transforms are left to Skeleton::UpdateWorldTransform.
    void Apply(Skeleton& skeleton);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    struct BoneLocal {
        float x, y, rotation, scaleX, scaleY;
    };
    struct Pose {
        std::vector<BoneLocal> bones;
        std::vector<Color> colors;
    };
    struct Pending {
        TrackEventKind kind;
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEvent* event;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& name, bool loop, bool* ok);
    Track& TrackAt(int track);
    void MakeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry);
    void Enqueue(Track& track, std::shared_ptr<TrackEntry> entry, float delay);
    void AdvanceFades(TrackEntry& entry, float delta);
    void QueueTimedEvents(const std::shared_ptr<TrackEntry>& entry);
    void ApplyEntry(TrackEntry& entry, Pose& pose, size_t depth);
    void WriteTimelines(const TrackEntry& entry, Pose& pose) const;
    void ApplyKeys(TrackEntry& entry, Skeleton& skeleton) const;
    Pose& Scratch(size_t index);
    void Post(TrackEventKind kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent* event = nullptr);
    void Dispatch();

    std::shared_ptr<const SkeletonData> data;
    std::vector<Track> tracks;
    std::vector<Pending> pending;
    bool dispatching = false;
    Listener listener;
    Pose setup;
    std::deque<Pose> scratch;
};

}  // namespace Engine
