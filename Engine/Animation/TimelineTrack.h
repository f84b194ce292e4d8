#pragma once
// One track of a timeline being played by a director: what the track does as time passes over
// its clips. Built-in types are "activation", "animation", "transform" and "signal"; other layers
// add their own with TimelineTracks::Register. A clip-based track overrides the clip steps;
// a track that needs the whole time line overrides Evaluate.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/TimelineAsset.h"
#include "Engine/World/Ref.h"

namespace Engine {

class GameObject;
class PlayableDirector;

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    const TimelineTrackData& Data() const { return *data_; }
    // The object bound to this track by name on the director, or null.
    GameObject* Bound() const { return bound_.Get(); }
    PlayableDirector& Director() const { return *director_; }

    // Called by the director: playback begins (from the start or after a pause).
    virtual void OnPlay() {}
    // Brings the track from `previous` to `time`; `holding` when the director holds its end.
    virtual void Evaluate(float time, float previous, bool holding);
    // Playback paused or stopped: clips in progress end.
    virtual void OnPause() { ExitAll(); }
    virtual void OnStop() { ExitAll(); }

protected:
    virtual void ClipEnter(const TimelineClip&, int) {}
    // Each frame inside the clip, with the time into it and its weight from the ease in and out.
    virtual void ClipUpdate(const TimelineClip&, int, float, float) {}
    virtual void ClipExit(const TimelineClip&, int) {}
    bool Inside(int clip) const { return inside_[static_cast<std::size_t>(clip)]; }
    void ExitAll();

private:
    friend class PlayableDirector;
    const TimelineTrackData* data_ = nullptr;
    PlayableDirector* director_ = nullptr;
    Ref<GameObject> bound_;
    std::vector<bool> inside_;
};

namespace TimelineTracks {
using Factory = std::function<std::unique_ptr<TimelineTrack>()>;
// Makes tracks of `type` with `factory`; a later registration of the same type replaces it.
void Register(const std::string& type, Factory factory);
// Null for an unknown type.
std::unique_ptr<TimelineTrack> Create(const std::string& type);
}  // namespace TimelineTracks

}  // namespace Engine
