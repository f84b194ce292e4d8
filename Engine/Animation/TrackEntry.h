#pragma once
// One motion playing on one track of an AnimationState, and the handle scripts keep to it. The
// state owns its entries; a handle to one that has ended reads as empty, and using it throws, so a
// script that keeps "the entry last set" can never reach freed memory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct MotionBinding;
struct SkeletonEvent;

class TrackEntry {
public:
    // The motion's name; empty for the empty animation that fades a track out.
    const std::string& Name() const;
    float Duration() const;
    int TrackIndex() const { return trackIndex; }
    // Where in the motion the pose is taken from: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // A one-shot has reached its end (it holds its last pose), or a loop has gone round once.
    bool IsComplete() const;

    bool loop = false;
    float timeScale = 1;
    // How long this entry takes to fade in over the one it replaced.
    float mixDuration = 0;
    // Seconds played, scaled by timeScale; may be set, to start at another frame.
    float trackTime = 0;

    // Called after the state has changed, so they may set or queue animations themselves.
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

private:
    friend class AnimationState;

    const MotionBinding* binding = nullptr;
    int trackIndex = 0;
    float delay = 0;  // for a queued entry: the previous entry's track time at which it starts
    float lastTime = 0;
    bool fresh = true;  // events from time 0 on have not been looked at yet
    bool applied = false;
    std::shared_ptr<TrackEntry> mixingFrom;
    bool mixFromBase = false;  // fades in over the tracks beneath, having replaced nothing
    float mixTime = 0;
    std::vector<int> attachmentKeys;  // per attachment timeline: the key last shown
    int attachmentLoop = -1;
};

// A weak handle to a TrackEntry.
class TrackEntryRef {
public:
    TrackEntryRef() = default;
    TrackEntryRef(const std::shared_ptr<TrackEntry>& entry) : entry(entry) {}

    explicit operator bool() const { return !entry.expired(); }
    // Null once the entry has ended.
    TrackEntry* Get() const { return entry.lock().get(); }
    // Throws std::logic_error once the entry has ended.
    TrackEntry* operator->() const;
    TrackEntry& operator*() const { return *operator->(); }
    bool operator==(const TrackEntryRef& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<TrackEntry> entry;
};

}  // namespace Engine
