#pragma once
// The state of one tween behind its handle, and the store that owns every tween. Only the
// animation area's own sources include this header.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/World/Object.h"

namespace Engine::detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Reads the start value; called once, at the first update.
    virtual void Setup() {}
    // Writes the value for `share` (0 to 1, eased) of pass `loop`.
    virtual void Apply(float share, int loop) = 0;
    // How far the value travels in one pass, for speed-based tweens.
    virtual float Distance() const { return 0; }
    virtual bool IsSequence() const { return false; }
    // The tweens this one drives and owns.
    virtual void CollectChildren(std::vector<TweenCore*>&) const {}
    // Set when ease-less time is wanted (sequences ease their own time line).
    virtual Ease DefaultEase() const { return Ease::OutQuad; }

    bool TargetAlive() const
    {
        if (hasTarget && !(target && target->alive)) return false;
        if (hasLink && !(link && link->alive)) return false;
        return true;
    }
    float Total() const
    {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    bool Infinite() const { return loops < 0; }
    // Moves to `position` (seconds into the loops, without delay) and runs what it passes.
    void Goto(float position, bool callbacks = true);
    // Back to the start of the first pass, for a sequence that begins a pass again.
    void Rewind();
    // Runs a callback inside the guard.
    void Call(const std::function<void()>& f) const;
    std::string Describe() const;

    Tween Handle() const { return Tween(this); }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::shared_ptr<Anchor> target;
    const Object* targetObject = nullptr;
    bool hasTarget = false;
    std::shared_ptr<Anchor> link;
    const Object* linkObject = nullptr;
    bool hasLink = false;
    int sceneHandle = 0;
    const char* kind = "tween";

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;

    bool setUp = false;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool complete = false;
    SequenceCore* parent = nullptr;
    float delayElapsed = 0;
    float position = 0;
    int completedLoops = 0;
    float rawShare = 0;  // the share of the pass before the ease, for shapes that keep their own rhythm
    bool muted = false;  // set while a sequence rewinds: no callbacks

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypoint;
};

// Registers a new tween with the store and returns it; the store owns it.
TweenCore& AddTween(std::unique_ptr<TweenCore> core);
TweenCore* FindTween(std::uint32_t slot, std::uint32_t generation);
// Takes a top-level tween out of the update list, for a sequence that now drives it.
void Adopt(TweenCore& child);
// Kills a tween: with `complete`, it first runs to its end; `silent` skips OnKill.
void KillTween(TweenCore& core, bool complete, bool silent);

}  // namespace Engine::detail
