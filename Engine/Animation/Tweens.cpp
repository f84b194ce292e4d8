/*
 * Owns every tween, advances the top-level ones once a frame and works out what each new position
 * means. Update hands the frame time to Advance, which uses up the delay and calls Goto; Goto
 * finds the pass and share, has Apply write the value and then runs the callbacks. Killing only
 * marks a tween dead. Its memory goes at the end of Update, in Release, or in ResetAll when the
 * run shuts down, so a callback may kill the tween it belongs to.
 */
#include "Engine/Animation/Tweens.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/TweenCore.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine {
namespace detail {
namespace {

struct Slot {
    // Goes up whenever the slot is emptied, so that an old handle no longer matches the tween now
    // stored there.
    std::uint32_t generation = 1;
    std::unique_ptr<TweenCore> core;
};

struct Store {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::vector<TweenCore*> active;  // top-level tweens, in creation order
    bool installed = false;
    bool listening = false;
};

Store& S()
{
    static Store store;
    return store;
}

void Release(TweenCore& core);

void OnSceneUnloaded(Scene& scene)
{
    // A silent kill runs no callback, so nothing can change the list during this loop.
    for (TweenCore* c : S().active)
        if (!c->dead && c->sceneHandle != 0 && c->sceneHandle == scene.Handle()) KillTween(*c, false, true);
}

void ResetAll()
{
    Store& s = S();
    s.active.clear();
    for (auto& slot : s.slots) {
        if (!slot.core) continue;
        slot.core.reset();
        // The slots outlive the run with raised generations, so handles kept from it find nothing.
        ++slot.generation;
    }
    s.free.clear();
    // Filled from the highest index down, as AddTween takes from the back: slot 0 goes out first.
    for (auto i = static_cast<std::uint32_t>(s.slots.size()); i-- > 0;) s.free.push_back(i);
    // The run's events are cleared with it; listen again with the next tween.
    s.listening = false;
}

void Install()
{
    Store& s = S();
    if (!s.installed) {
        s.installed = true;
        World::AddSystem(World::Phase::Update, "tweens", &Tweens::Update);
        World::AddShutdownHook(&ResetAll);
    }
    if (!s.listening) {
        s.listening = true;
        SceneManager::sceneUnloaded.Add(&OnSceneUnloaded);
    }
}

void Advance(TweenCore& c, float dt)
{
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return;
        // What is left of the frame goes to the tween: with a delay of 0.5, 0.48 elapsed and a
        // frame of 0.05, it moves on by 0.03.
        dt = c.delayElapsed - c.delay;
    }
    // The first Goto runs even when no time has passed, so that the tween is set up and its first
    // value written.
    if (c.setUp && dt <= 0) return;
    c.Goto(c.position + dt);
    if (c.complete && !c.dead) KillTween(c, false, false);
}

}  // namespace

TweenCore& AddTween(std::unique_ptr<TweenCore> core)
{
    Install();
    Store& s = S();
    std::uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    core->slot = index;
    core->generation = slot.generation;
    slot.core = std::move(core);
    s.active.push_back(slot.core.get());
    return *slot.core;
}

TweenCore* FindTween(std::uint32_t slot, std::uint32_t generation)
{
    Store& s = S();
    if (slot >= s.slots.size()) return nullptr;
    Slot& entry = s.slots[slot];
    if (entry.generation != generation || !entry.core || entry.core->dead) return nullptr;
    return entry.core.get();
}

void Adopt(TweenCore& child)
{
    auto& active = S().active;
    auto it = std::find(active.begin(), active.end(), &child);
    // The slot keeps the tween, so its handle still works; the parent's Release frees it.
    if (it != active.end()) active.erase(it);
}

void KillTween(TweenCore& core, bool complete, bool silent)
{
    if (core.dead) return;
    if (complete && !core.Infinite() && !core.complete) core.Goto(core.Total());
    if (core.dead) return;  // a completion callback killed it
    // Set before onKill, so that a kill from inside that callback returns at once.
    core.dead = true;
    if (!silent) core.Call(core.onKill);
}

namespace {
void Release(TweenCore& core)
{
    Store& s = S();
    Slot& slot = s.slots[core.slot];
    ++slot.generation;
    s.free.push_back(core.slot);
    std::unique_ptr<TweenCore> owned = std::move(slot.core);
    std::vector<TweenCore*> children;
    owned->CollectChildren(children);
    for (TweenCore* child : children) Release(*child);
}
}  // namespace

void TweenCore::Goto(float target, bool callbacks)
{
    if (!setUp) {
        setUp = true;
        Setup();
        // Until here duration holds a speed: a distance of 10 at 5 per second becomes 2 s. A speed
        // of 0 gives duration 0, which ends at once.
        if (speedBased && !parent) duration = duration > 0 ? Distance() / duration : 0;
    }
    if (!started && callbacks) {
        started = true;
        Call(onStart);
        if (dead) return;
    }
    target = std::max(target, 0.f);
    bool done;
    int loop;
    float share;
    if (duration <= 0) {
        done = true;
        loop = std::max(loops, 1) - 1;
        share = 1;
    } else if (target >= Total() - 1e-5f * std::max(1.f, duration)) {
        // Frame times summed in floats fall a hair short of round totals.
        done = true;
        target = Total();
        // Dividing here would give one pass too many: at the end of two 1 s passes, loop 2 with
        // share 0 instead of loop 1 with share 1.
        loop = loops - 1;
        share = 1;
    } else {
        done = false;
        loop = static_cast<int>(std::floor(target / duration));
        share = std::clamp((target - static_cast<float>(loop) * duration) / duration, 0.f, 1.f);
    }
    // Odd passes run back, so two passes end with share 0, where the first began.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    // Set before Apply, since a sequence reads it there to keep its parts silent too.
    muted = !callbacks;
    rawShare = share;
    Apply(Eases::Evaluate(ease, share), loop);
    position = target;
    int passes = done ? std::max(loops, 1) : loop;
    if (callbacks) {
        Call(onUpdate);
        // A long frame can end several passes: from 1 completed to 3, this runs twice.
        for (int i = completedLoops; i < passes && !dead; ++i) Call(onStepComplete);
        if (dead) return;
    }
    completedLoops = passes;
    if (done && !complete) {
        // Set before onComplete, so that a completing kill from inside it does not run to the end
        // again.
        complete = true;
        if (callbacks) Call(onComplete);
    } else if (!done) {
        complete = false;
    }
}

// The started flag stays set, so onStart runs once however often a sequence repeats.
void TweenCore::Rewind()
{
    if (!setUp) return;
    muted = true;
    rawShare = 0;
    Apply(Eases::Evaluate(ease, 0), 0);
    position = 0;
    completedLoops = 0;
    complete = false;
}

// A throwing callback is logged and the tween goes on, whereas an exception from Setup or Apply
// during the frame reaches Update, which kills the tween.
void TweenCore::Call(const std::function<void()>& f) const
{
    if (!f) return;
    try {
        f();
    } catch (...) {
        LogCurrentException(Describe());
    }
}

std::string TweenCore::Describe() const
{
    std::string text = std::string("Tween ") + kind;
    if (hasTarget && target && target->alive && targetObject) text += " on " + targetObject->Describe();
    return text;
}

}  // namespace detail

namespace Tweens {

using detail::S;
using detail::TweenCore;

void Update()
{
    auto& s = S();
    float scaled = Time::DeltaTime();
    float real = Time::UnscaledDeltaTime();
    // Tweens made during this pass wait for the next frame.
    std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* c = s.active[i];
        if (c->dead || c->paused) continue;
        if (!c->TargetAlive()) {
            detail::KillTween(*c, false, true);
            continue;
        }
        try {
            detail::Advance(*c, c->unscaled ? real : scaled);
        } catch (...) {
            // A setter of the script's own failed: the tween would fail again every frame.
            LogCurrentException(c->Describe());
            detail::KillTween(*c, false, true);
        }
    }
    std::vector<TweenCore*> dead;
    std::erase_if(s.active, [&](TweenCore* c) {
        if (!c->dead) return false;
        dead.push_back(c);
        return true;
    });
    for (TweenCore* c : dead) detail::Release(*c);
}

int Kill(const Object& target, bool complete)
{
    int n = 0;
    // A copy, because onKill and onComplete may add tweens and so move the list's storage.
    auto active = S().active;
    for (TweenCore* c : active) {
        if (c->dead || (c->targetObject != &target && c->linkObject != &target)) continue;
        // An address can be reused by a newer object; the anchor tells whether the old one is
        // gone.
        if (!c->TargetAlive()) continue;
        detail::KillTween(*c, complete, false);
        ++n;
    }
    return n;
}

int KillAll(bool complete)
{
    int n = 0;
    auto active = S().active;
    for (TweenCore* c : active) {
        if (c->dead) continue;
        detail::KillTween(*c, complete, false);
        ++n;
    }
    return n;
}

bool IsTweening(const Object& target)
{
    for (TweenCore* c : S().active)
        if (!c->dead && (c->targetObject == &target || c->linkObject == &target) && c->TargetAlive()) return true;
    return false;
}

int PauseAll()
{
    int n = 0;
    for (TweenCore* c : S().active)
        if (!c->dead && !c->paused) {
            c->paused = true;
            ++n;
        }
    return n;
}

int PlayAll()
{
    int n = 0;
    for (TweenCore* c : S().active)
        if (!c->dead && c->paused) {
            c->paused = false;
            ++n;
        }
    return n;
}

std::vector<Tween> PausedTweens()
{
    std::vector<Tween> out;
    for (TweenCore* c : S().active)
        if (!c->dead && c->paused) out.push_back(c->Handle());
    return out;
}

std::vector<Tween> PlayingTweens()
{
    std::vector<Tween> out;
    for (TweenCore* c : S().active)
        if (!c->dead && !c->paused) out.push_back(c->Handle());
    return out;
}

std::size_t ActiveCount()
{
    std::size_t n = 0;
    for (TweenCore* c : S().active) n += !c->dead;
    // Dead tweens stay in the list until the end of Update, so its size would count too many.
    return n;
}

void SetCapacity(int tweens, int sequences)
{
    auto& s = S();
    // A sequence takes one slot like any tween; negative numbers count as 0.
    std::size_t wanted = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    s.slots.reserve(wanted);
    s.active.reserve(wanted);
    s.free.reserve(wanted);
}

}  // namespace Tweens
}  // namespace Engine
