/*
 * Runs the tracks of a timeline: given the current and the previous time, a track works out what
 * happened in between and acts on its bound object. The base Evaluate turns the play head's
 * movement into ClipEnter, ClipUpdate and ClipExit calls, with inside_ remembering which clips are
 * entered from one call to the next. Activation and animation tracks build on that, while
 * transform and signal tracks replace Evaluate and work from the times directly. TimelineTracks
 * creates tracks by type name from a registry that other code can extend.
 */
#include "Engine/Animation/TimelineTrack.h"

#include <algorithm>
#include <map>

#include "Engine/Animation/AnimationTrackTarget.h"
#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Schema.h"

namespace Engine {

void TimelineTrack::Evaluate(float time, float previous, bool holding)
{
    const auto& clips = Data().clips;
    // One flag per clip, by index. Resizing keeps the flags already set, so clips entered earlier
    // stay entered.
    inside_.resize(clips.size(), false);
    float end = Director().Duration();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const TimelineClip& clip = clips[i];
        int index = static_cast<int>(i);
        // The end is exclusive, except that a clip reaching the timeline's end stays entered while
        // holding. For a clip from 1 to 3 in a timeline of 3, time 3 is inside when holding and
        // outside otherwise.
        bool now = time >= clip.start && (time < clip.End() || (holding && clip.End() >= end));
        // A clip passed over within one frame still begins and ends.
        bool skipped = !now && !inside_[i] && previous < clip.start && time >= clip.End();
        if (now && !inside_[i]) {
            inside_[i] = true;
            ClipEnter(clip, index);
        } else if (skipped) {
            // Such a clip gets no ClipUpdate and its flag stays false, so ActivationTrack does not
            // switch its object on for it.
            ClipEnter(clip, index);
            ClipExit(clip, index);
            continue;
        }
        if (now) {
            float local = time - clip.start;
            float weight = 1;
            // The lower of the two ramps wins. For a clip from 0 to 4 with easeIn 1 and easeOut 2,
            // the weight is 0.5 at time 0.5 and again at time 3. A held clip with an easeOut has
            // weight 0 at its end, and the clamp keeps it there past the end.
            if (clip.easeIn > 0) weight = std::min(weight, local / clip.easeIn);
            if (clip.easeOut > 0) weight = std::min(weight, (clip.End() - time) / clip.easeOut);
            ClipUpdate(clip, index, local, std::clamp(weight, 0.f, 1.f));
        } else if (inside_[i]) {
            inside_[i] = false;
            ClipExit(clip, index);
        }
    }
}

// Ends the clips still entered, whatever the time. Before the first Evaluate inside_ is empty and
// nothing happens.
void TimelineTrack::ExitAll()
{
    const auto& clips = Data().clips;
    for (std::size_t i = 0; i < inside_.size() && i < clips.size(); ++i)
        if (inside_[i]) {
            // Cleared before the call, so that an ExitAll reached from within ClipExit does not
            // end the same clip twice.
            inside_[i] = false;
            ClipExit(clips[i], static_cast<int>(i));
        }
}

namespace {

// The bound object is active exactly while a clip is under the play head.
class ActivationTrack : public TimelineTrack {
public:
    void Evaluate(float time, float previous, bool holding) override
    {
        // Must come first, because it updates the flags that Inside reads below.
        TimelineTrack::Evaluate(time, previous, holding);
        GameObject* o = Bound();
        if (!o) return;
        bool any = false;
        for (std::size_t i = 0; i < Data().clips.size(); ++i) any = any || Inside(static_cast<int>(i));
        // SetActive is called on a change only, not on each evaluation.
        if (o->ActiveSelf() != any) o->SetActive(any);
    }
};

// Each clip starts an animation of the bound figure: "animation", "loop", "track".
class AnimationTrack : public TimelineTrack {
protected:
    // Works on entry alone, so a clip passed over within one frame still starts its animation.
    void ClipEnter(const TimelineClip& clip, int) override
    {
        GameObject* o = Bound();
        if (!o) return;
        ISkeletonTrackTarget* target = nullptr;
        for (auto& c : o->Components()) {
            target = dynamic_cast<ISkeletonTrackTarget*>(c.get());
            if (target) break;
        }
        if (!target) {
            Log::Warning("{}: timeline track \"{}\" needs a figure to animate", o->Path(), Data().name);
            return;
        }
        // The clip's own "track" comes first, then the track's, then 0: a clip without one in a
        // track set to 2 plays on 2.
        target->SetTrackAnimation(clip.fields.Int("track", Data().fields.Int("track", 0)),
                                  clip.fields.String("animation"), clip.fields.Bool("loop", false));
    }
};

// Moves the bound object through its keys; "space": "local" (the default) or "world".
class TransformTrack : public TimelineTrack {
public:
    void Evaluate(float time, float, bool) override
    {
        GameObject* o = Bound();
        const auto& keys = Data().keys;
        if (!o || keys.empty()) return;
        // Stays in place when the loop finds no later key, so the object rests at the last key.
        Vec3 p = keys.back().value;
        if (time <= keys.front().time) {
            p = keys.front().value;
        } else {
            for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
                const TimelineKey& a = keys[i];
                const TimelineKey& b = keys[i + 1];
                if (time < b.time) {
                    float span = b.time - a.time;
                    // The keys are sorted, so time is not before a here. Between keys at 1 and 3,
                    // time 2 passes 0.5 to the ease.
                    float share = span > 0 ? Eases::Evaluate(a.ease, (time - a.time) / span) : 1;
                    p = Vec3::Lerp(a.value, b.value, share);
                    break;
                }
            }
        }
        if (Data().fields.String("space", "local") == "world")
            o->SetPosition(p);
        else
            o->SetLocalPosition(p);
    }
};

// Raises the director's signal at each marker, and calls the bound object's operation of the
// same name when it has one.
class SignalTrack : public TimelineTrack {
public:
    void Evaluate(float time, float previous, bool) override
    {
        for (auto& clip : Data().clips) {
            // Takes in times after previous up to and including time, so a marker at 1.0 fires on
            // the step from 0.9 to 1.0 and not again on the step to 1.1. A negative previous also
            // lets in markers below 0 that lie before it. Several markers in one step fire in list
            // order, not time order.
            bool reached = clip.start <= time && (clip.start > previous || (previous < 0 && clip.start <= 0));
            if (reached) Fire(clip.fields.String("name"));
        }
    }

private:
    void Fire(const std::string& name)
    {
        // Raised before the bound object is looked at, so listeners hear it even when nothing is
        // bound.
        Director().signal.Raise(name);
        GameObject* o = Bound();
        if (!o) return;
        for (auto& c : o->Components()) {
            const Component& component = *c;
            const ComponentType* type = ComponentRegistry::Find(typeid(component));
            const MethodInfo* method = nullptr;
            // Searches from the component's actual type up through its bases, so the most derived
            // method of that name wins. An unregistered type gives null and skips the loop.
            for (; type && !method; type = type->Base()) method = type->FindMethod(name);
            if (method && method->call) {
                Component* target = c.get();
                Guarded([&] { return o->Path() + " signal " + name; }, [&] { method->call(*target); });
                // Stops at the first component that has a callable method; later ones with the
                // same name are not called.
                return;
            }
        }
    }
};

std::map<std::string, TimelineTracks::Factory>& Registry()
{
    // Built on first use, so Register also works from another file's static initialization,
    // whatever the order.
    static std::map<std::string, TimelineTracks::Factory> registry = [] {
        std::map<std::string, TimelineTracks::Factory> r;
        r["activation"] = [] { return std::make_unique<ActivationTrack>(); };
        r["animation"] = [] { return std::make_unique<AnimationTrack>(); };
        r["transform"] = [] { return std::make_unique<TransformTrack>(); };
        r["signal"] = [] { return std::make_unique<SignalTrack>(); };
        return r;
    }();
    return registry;
}

}  // namespace

void TimelineTracks::Register(const std::string& type, Factory factory)
{
    // Registering a type again replaces its factory, the built-in ones included.
    Registry()[type] = std::move(factory);
}

std::unique_ptr<TimelineTrack> TimelineTracks::Create(const std::string& type)
{
    auto it = Registry().find(type);
    // An unknown type gives null, which the caller has to check.
    return it == Registry().end() ? nullptr : it->second();
}

}  // namespace Engine
