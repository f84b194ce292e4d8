/*
 * Builds a sequence out of other tweens and plays it by moving them along one shared time line.
 * Builder calls go through AsSequence to Add, which takes the tween out of the store's update list
 * and notes its start second. From then on the store advances the sequence alone: Goto calls
 * Apply, Apply turns the share into seconds, and Visit calls Goto on the parts. After the first
 * update the builder calls leave the sequence unchanged.
 */
#include "Engine/Animation/TweenSequence.h"

#include <algorithm>
#include <ranges>

#include "Engine/Animation/TweenCore.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace detail {

class SequenceCore : public TweenCore {
public:
    struct Part {
        TweenCore* tween;
        float start;
    };

    void Apply(float share, int loop) override
    {
        float time = share * duration;
        // With a restarting 2 s sequence last visited at 1.9, a frame that lands at 0.1 of the
        // next pass visits 2, rewinds the parts, then visits 0.1.
        if (loop != lastLoop) {
            if (lastLoop >= 0) {
                // Finish the pass that ended within this frame, so that its last parts still run.
                bool backward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
                Visit(backward ? 0 : duration);
                // A new pass of a restarting sequence puts every part back where it began.
                if (loopType != LoopType::Yoyo) {
                    // Last part first, so that where two parts write the same value, the earlier
                    // one's start is what remains.
                    for (Part& part : std::views::reverse(parts))
                        if (part.tween->TargetAlive()) part.tween->Rewind();
                    // Otherwise Visit would take the new pass for a move backward, which sets up
                    // no part and runs no callbacks.
                    lastTime = 0;
                }
            }
            lastLoop = loop;
        }
        Visit(time);
    }
    bool IsSequence() const override { return true; }
    Ease DefaultEase() const override { return Ease::Linear; }
    void CollectChildren(std::vector<TweenCore*>& out) const override
    {
        for (auto& p : parts) out.push_back(p.tween);
    }

    // Brings every part to `time` on the sequence's time line, in order when going forward.
    void Visit(float time)
    {
        bool forward = time >= lastTime;
        auto visit = [&](Part& part) {
            TweenCore& t = *part.tween;
            if (dead || !t.TargetAlive()) return;
            // A part reads its start value when time first reaches it, so it must not be set up
            // early or on the way back.
            if (!t.setUp && (time < part.start || !forward)) return;
            float local = std::clamp(time - part.start, 0.f, t.Total());
            // Parts already in place are left alone, or finished ones would run onUpdate every
            // frame. Comparing complete as well lets a part of zero length run again after a
            // Rewind, as its position is 0 before and after.
            if (t.setUp && local == t.position && t.complete == (local >= t.Total())) return;
            t.Goto(local, forward && !muted);
        };
        if (forward)
            for (Part& part : parts) visit(part);
        else
            for (Part& part : std::views::reverse(parts)) visit(part);
        lastTime = time;
    }

    // Takes `tween` in at `at` seconds; false when it cannot be taken.
    bool Add(TweenCore* tween, float at)
    {
        if (!tween || tween == this) return false;
        if (tween->parent || tween->setUp) {
            Log::Warning("A tween that has started or belongs to a sequence cannot join another sequence");
            return false;
        }
        if (tween->Infinite()) {
            Log::Warning("A tween that loops for ever plays once inside a sequence");
            tween->loops = 1;
        }
        Adopt(*tween);
        tween->parent = this;
        // Goto knows no delay, so it moves into the start: appended to a 2 s sequence, a 1 s tween
        // with 0.5 s delay starts at 2.5 and the duration becomes 3.5, while lastAdded is 2 for
        // Join.
        float start = at + tween->delay;
        tween->delay = 0;
        tween->speedBased = false;
        parts.push_back({tween, start});
        lastAdded = at;
        duration = std::max(duration, start + tween->Total());
        return true;
    }

    std::vector<Part> parts;
    float lastAdded = 0;
    float lastTime = 0;
    // -1 until the first Apply, which then has no earlier pass to finish.
    int lastLoop = -1;
};

}  // namespace detail

namespace {
detail::SequenceCore* AsSequence(detail::TweenCore* core)
{
    return core && core->IsSequence() && !core->setUp ? static_cast<detail::SequenceCore*>(core) : nullptr;
}

class IntervalCore : public detail::TweenCore {
public:
    void Apply(float, int) override {}
};
}  // namespace

Sequence Sequence::Create()
{
    auto owned = std::make_unique<detail::SequenceCore>();
    owned->kind = "sequence";
    owned->ease = Ease::Linear;
    // NOLINTNEXTLINE(modernize-return-braced-init-list): the inherited constructor is explicit
    return Sequence(&detail::AddTween(std::move(owned)));
}

Sequence Sequence::Append(Tween tween) const
{
    if (auto* s = AsSequence(Core())) s->Add(tween.Core(), s->duration);
    return *this;
}

Sequence Sequence::Join(Tween tween) const
{
    if (auto* s = AsSequence(Core())) s->Add(tween.Core(), s->lastAdded);
    return *this;
}

Sequence Sequence::Insert(float at, Tween tween) const
{
    if (auto* s = AsSequence(Core())) s->Add(tween.Core(), std::max(0.f, at));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (auto* s = AsSequence(Core())) s->duration += std::max(0.f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    auto* s = AsSequence(Core());
    if (!s) return *this;
    float shift = std::max(0.f, seconds);
    // Parts, duration and lastAdded shift together, so that a later Join still lines up with the
    // last tween.
    for (auto& p : s->parts) p.start += shift;
    s->duration += shift;
    s->lastAdded += shift;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const
{
    auto* s = AsSequence(Core());
    return s ? InsertCallback(s->duration, std::move(call)) : *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> call) const
{
    auto* s = AsSequence(Core());
    if (!s) return *this;
    // With a duration of 0 this part completes in its first Goto, and onComplete carries the
    // callback.
    auto owned = std::make_unique<IntervalCore>();
    owned->kind = "sequence callback";
    owned->onComplete = std::move(call);
    s->Add(&detail::AddTween(std::move(owned)), std::max(0.f, at));
    return *this;
}

}  // namespace Engine
