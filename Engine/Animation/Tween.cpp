/*
 * Builds the tweens that scripts ask for and acts on them through their handles. A factory creates
 * a core with Make, which passes ownership on through AddTween, then fills in the goal and the
 * accessors and returns a handle made of a slot and a generation. A core's Setup reads the start
 * value and works out the end, and Apply turns a share of the way into a value and writes it, so
 * Setup has to come first. The handle's methods look the core up anew on every call, and once it
 * is gone they do nothing or report zero or false.
 */
#include "Engine/Animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/TweenCore.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Scene.h"
#include "Engine/World/TweenTarget.h"

namespace Engine {
namespace {

using detail::TweenCore;

// The arithmetic the value tweens need, for each kind of value.
float Add(float a, float b)
{
    return a + b;
}
Vec3 Add(Vec3 a, Vec3 b)
{
    return a + b;
}
Color Add(Color a, Color b)
{
    // Channels are not clamped, so a share outside 0 to 1 can hand the setter values beyond the
    // range of its two ends.
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float Sub(float a, float b)
{
    return a - b;
}
Vec3 Sub(Vec3 a, Vec3 b)
{
    return a - b;
}
Color Sub(Color a, Color b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float Mul(float a, float s)
{
    return a * s;
}
Vec3 Mul(Vec3 a, float s)
{
    return a * s;
}
Color Mul(Color a, float s)
{
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
// The Measure overloads give the size of a difference as one number, which ValueCore::Distance
// reports.
float Measure(float a)
{
    return std::fabs(a);
}
float Measure(Vec3 a)
{
    return a.Length();
}
float Measure(Color a)
{
    return std::fabs(a.a);
}

// Runs a value from start to end through a getter and a setter. T needs overloads of Add, Sub, Mul
// and Measure. Both functions have to be filled in before Setup and Apply run, since calling an
// empty std::function throws.
template <class T>
class ValueCore : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(T)> set;
    // `to` is the goal as given and `end` the goal worked out by Setup. Keeping them apart means
    // that running Setup again does not add a relative goal twice.
    T to{}, from{}, start{}, end{};
    bool hasFrom = false;

    void Setup() override
    {
        start = hasFrom ? from : get();
        // From a start of 3, a `to` of 2 ends at 5 when relative and at 2 otherwise.
        end = relative ? Add(start, to) : to;
    }
    void Apply(float share, int loop) override
    {
        T delta = Sub(end, start);
        T value = Add(start, Mul(delta, share));
        // Each finished pass shifts the whole range by one delta. From 0 to 5, pass 2 (the third)
        // at share 0.5 gives 2.5 + 10 = 12.5.
        if (loopType == LoopType::Incremental) value = Add(value, Mul(delta, static_cast<float>(loop)));
        set(value);
    }
    float Distance() const override { return Measure(Sub(end, start)); }
};

// Differs from a plain Vec3 tween only in how the end angles are chosen; Apply is inherited and
// interpolates each Euler angle as a plain number.
class RotateCore : public ValueCore<Vec3> {
public:
    RotateMode mode = RotateMode::Fast;

    void Setup() override
    {
        start = get();
        // A relative turn adds the angles exactly as given, so `mode` plays no part and a turn of
        // 720 makes two full rounds.
        if (relative) {
            end = start + to;
        } else if (mode == RotateMode::Fast) {
            // The end is the start plus the shortest signed difference on each axis, not the goal
            // itself. From 350 to 10 the end becomes 370, so the angle rises by 20 instead of
            // running back through 340. The end may therefore lie outside 0 to 360.
            end = {start.x + Mathf::DeltaAngle(start.x, to.x), start.y + Mathf::DeltaAngle(start.y, to.y),
                   start.z + Mathf::DeltaAngle(start.z, to.z)};
        } else {
            end = to;
        }
    }
};

// Moves across like a plain Vec3 tween and adds a sine arc to y for each hop.
class JumpCore : public ValueCore<Vec3> {
public:
    float power = 1;
    int jumps = 1;

    void Apply(float share, int loop) override
    {
        // The base class writes the point on the way across first, and reading it back gives the
        // ground height for this update. The hop is added to that fresh value, so heights do not
        // pile up from one update to the next.
        ValueCore<Vec3>::Apply(share, loop);
        Vec3 p = get();
        // The hops keep their own even rhythm whatever the ease does to the way across.
        float hop = rawShare * static_cast<float>(std::max(jumps, 1));
        // Keeps the fraction within the current hop. With 2 jumps, a raw share of 0.25 gives 0.5,
        // the top of the first arc, and 0.75 gives 1.5 and then 0.5, the top of the second.
        hop -= std::floor(hop);
        // At the end the object has to stand on the goal with no lift left over.
        if (rawShare >= 1) hop = 0;
        p.y += power * std::sin(hop * Mathf::Pi);
        set(p);
    }
};

// Swings about the start value and settles back on it.
class PunchCore : public ValueCore<Vec3> {
public:
    Vec3 punch;
    int vibrato = 10;
    // Scales only the swings against the punch direction: 1 leaves them at full size, 0 removes
    // them.
    float elasticity = 1;

    // The value returns to where it began, so start and end are the same; `to` and `relative` are
    // not used.
    void Setup() override { start = end = get(); }
    void Apply(float share, int) override
    {
        // Each half wave of the sine is one swing, alternating in direction. With a vibrato of 4,
        // share 0.125 is the peak of the first swing, and the fade below brings it to 0.875 of the
        // punch. At share 1 the fade is 0, which puts the value exactly back on start.
        float swing = std::sin(share * static_cast<float>(std::max(vibrato, 1)) * Mathf::Pi);
        if (swing < 0) swing *= Mathf::Clamp01(elasticity);
        set(start + punch * (swing * (1 - share)));
    }
    // Start and end coincide, so the inherited distance would be 0; the length of the punch stands
    // in for it.
    float Distance() const override { return punch.Length(); }
};

// Moves through a row of random offsets around the start value, with straight lines between them.
// The offsets are drawn once in Setup, so Apply gives the same place for the same share.
class ShakeCore : public ValueCore<Vec3> {
public:
    Vec3 strength;
    int vibrato = 10;
    std::vector<Vec3> offsets;

    void Setup() override
    {
        start = end = get();
        int n = std::max(vibrato, 1);
        // One more offset than there are steps, and at least two in all, which Apply relies on
        // when it reads a pair. The loop leaves the first and last at zero, so the shake begins
        // and ends at rest.
        offsets.assign(static_cast<std::size_t>(n) + 1, Vec3{});
        for (int i = 1; i < n; ++i) {
            // Later offsets shrink evenly: with a vibrato of 10, offset 5 keeps half of its
            // strength.
            float fade = 1 - static_cast<float>(i) / static_cast<float>(n);
            Vec2 d = Random::InsideUnitCircle();
            offsets[static_cast<std::size_t>(i)] = Vec3{d.x * strength.x, d.y * strength.y, 0} * fade;
        }
    }
    void Apply(float share, int) override
    {
        float at = share * static_cast<float>(offsets.size() - 1);
        // At share 1 `at` is the last index, which has no successor. Capping i at the last pair
        // makes f equal to 1 instead, which lands on the final zero offset.
        std::size_t i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        float f = at - static_cast<float>(i);
        set(start + Vec3::Lerp(offsets[i], offsets[i + 1], f));
    }
};

// Moves an object along a line or curve through the given points. Setup tabulates the distance
// travelled along the path, and Apply looks a distance up in that table and reports the waypoints
// passed since the last call.
class PathCore : public TweenCore {
public:
    GameObject* object = nullptr;
    std::vector<Vec3> given;
    PathType type = PathType::Linear;

    void Setup() override
    {
        // Both tables are rebuilt from scratch, so a repeated Setup starts from the object's
        // current position and keeps nothing of the old path.
        points.clear();
        Vec3 start = object->Position();
        // The object's own position is point 0, so the i-th given point has index i, counting from
        // 1, and `points` is never empty after Setup. Relative points each count from this start,
        // not from the point before.
        points.push_back(start);
        for (Vec3 p : given) points.push_back(relative ? start + p : p);
        // Arc length, so that the object moves at an even speed along the whole path.
        samples.clear();
        waypointDistance.assign(points.size(), 0);
        float travelled = 0;
        Vec3 last = points[0];
        samples.push_back({0, 0, 0});
        for (std::size_t seg = 0; seg + 1 < points.size(); ++seg) {
            // On a straight segment distance grows evenly with t, so its end is sample enough. A
            // curve needs several, since equal steps of t cover unequal distances.
            int steps = type == PathType::Linear ? 1 : resolution;
            for (int k = 1; k <= steps; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(steps);
                Vec3 p = PointOn(seg, t);
                travelled += Vec3::Distance(last, p);
                last = p;
                samples.push_back({travelled, static_cast<int>(seg), t});
            }
            // Recorded once per segment, when the walk has reached the point that closes it.
            waypointDistance[seg + 1] = travelled;
        }
        length = travelled;
    }
    void Apply(float share, int loop) override
    {
        float distance = share * length;
        object->SetPosition(PositionAt(distance));
        if (loop != lastLoop) {
            // Restarted passes begin at the start again, so forgetting the last waypoint lets them
            // report from 0 once more. A yoyo pass turns round where the last one ended, so the
            // index is kept and the way back counts down from it.
            if (loopType != LoopType::Yoyo) lastWaypoint = -1;
            lastLoop = loop;
        }
        int reached = 0;
        // Rounding in share times length can leave the distance a hair short of a waypoint, the
        // last one above all. The margin grows with the path and is at least 0.0001.
        const float tolerance = 1e-4f * std::max(length, 1.f);
        for (std::size_t i = 1; i < waypointDistance.size(); ++i)
            if (distance + tolerance >= waypointDistance[i]) reached = static_cast<int>(i);
        if (!onWaypoint || muted) {
            // Progress is recorded even when nothing is reported, so waypoints passed while muted
            // are not called later in a burst.
            lastWaypoint = reached;
            return;
        }
        if (reached > lastWaypoint) {
            // A long step reports each waypoint it skipped, in order: going from 1 to 3 calls 2
            // and then 3, and coming back to 1 calls 2 and then 1. `dead` is checked before each
            // call because a callback may end this very tween.
            for (int i = lastWaypoint + 1; i <= reached && !dead; ++i) Call([this, i] { onWaypoint(i); });
        } else if (reached < lastWaypoint) {
            for (int i = lastWaypoint - 1; i >= reached && !dead; --i) Call([this, i] { onWaypoint(i); });
        }
        lastWaypoint = reached;
    }
    float Distance() const override { return length; }

private:
    // A point on the path: how far along it lies, and the segment and t that PointOn needs to find
    // it again.
    struct Sample {
        float distance;
        int segment;
        float t;
    };
    static constexpr int resolution = 10;

    // Position at t (0 to 1) within a segment. The curve needs a point on either side of the
    // segment; at the ends of the path, where there is none, the segment's own end point is used
    // twice.
    Vec3 PointOn(std::size_t seg, float t) const
    {
        const Vec3& p1 = points[seg];
        const Vec3& p2 = points[seg + 1];
        if (type == PathType::Linear) return Vec3::Lerp(p1, p2, t);
        const Vec3& p0 = seg > 0 ? points[seg - 1] : p1;
        const Vec3& p3 = seg + 2 < points.size() ? points[seg + 2] : p2;
        float t2 = t * t, t3 = t2 * t;
        // The uniform Catmull-Rom polynomial. At t 0 it comes to p1 and at t 1 to p2, so the curve
        // passes through every waypoint.
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
               0.5f;
    }
    Vec3 PositionAt(float distance) const
    {
        // Covers a path with no given points and one whose points all coincide, where there is no
        // distance to divide up.
        if (points.size() < 2 || length <= 0) return points.back();
        // Also keeps the search below from running off the table, since the last sample lies at
        // `length`.
        if (distance >= length) return points.back();
        auto it = std::lower_bound(samples.begin(), samples.end(), distance,
                                   [](const Sample& s, float d) { return s.distance < d; });
        // A distance of 0 or less, such as an ease that first pulls back, stays at the start.
        if (it == samples.begin()) return points.front();
        const Sample& b = *it;
        const Sample& a = *(it - 1);
        float span = b.distance - a.distance;
        float f = span > 0 ? (distance - a.distance) / span : 0;
        // If the earlier sample closes the previous segment, its t of 1 belongs there, and this
        // segment begins at 0. With straight waypoints at distances 0, 3 and 4, distance 3.5 lies
        // between samples of two segments; f is 0.5 and t runs from 0 to 0.5, halfway along the
        // second.
        float ta = a.segment == b.segment ? a.t : 0;
        return PointOn(static_cast<std::size_t>(b.segment), ta + (b.t - ta) * f);
    }

    std::vector<Vec3> points;
    std::vector<Sample> samples;
    // Indexed like `points`: the distance at which each one is reached, with 0 for the start.
    std::vector<float> waypointDistance;
    float length = 0;
    int lastWaypoint = -1;
    int lastLoop = -1;
};

// Has no value to move; DelayedCall uses only its duration and its completion.
class CallCore : public TweenCore {
public:
    void Apply(float, int) override {}
};

// Creates a core and passes its ownership to AddTween. A negative duration becomes 0. Callers go
// on filling in the core through the returned reference, since the local pointer is empty after
// the move.
template <class Core>
Core& Make(float seconds, const char* kind)
{
    auto owned = std::make_unique<Core>();
    owned->duration = std::max(0.f, seconds);
    owned->kind = kind;
    return static_cast<Core&>(detail::AddTween(std::move(owned)));
}

void SetTarget(TweenCore& core, const Object* target)
{
    // Fade and Color pass null when their target is not an Object. The tween then has no target
    // recorded, and the caller has to keep the thing it changes alive.
    if (!target) return;
    core.target = target->Anchor();
    core.targetObject = target;
    core.hasTarget = true;
}

template <class T>
Tween MakeValue(GameObject& object, const char* kind, std::function<T()> get, std::function<void(T)> set, T to,
                float seconds)
{
    auto& core = Make<ValueCore<T>>(seconds, kind);
    SetTarget(core, &object);
    core.get = std::move(get);
    core.set = std::move(set);
    core.to = to;
    return core.Handle();
}

// `axis` is 0 for x, 1 for y and anything else for z.
Tween MakeAxis(GameObject& object, const char* kind, bool world, int axis, float to, float seconds)
{
    GameObject* o = &object;
    auto get = [o, world, axis] {
        Vec3 p = world ? o->Position() : o->LocalPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [o, world, axis](float v) {
        // Reads the whole position again at each write and replaces one component, so tweens on
        // other axes, or anything else that moves the object, keep their effect.
        Vec3 p = world ? o->Position() : o->LocalPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        world ? o->SetPosition(p) : o->SetLocalPosition(p);
    };
    return MakeValue<float>(object, kind, get, set, to, seconds);
}

Tween MakeRotate(GameObject& object, bool world, Vec3 euler, float seconds, RotateMode mode)
{
    GameObject* o = &object;
    auto& core = Make<RotateCore>(seconds, world ? "rotate" : "local rotate");
    SetTarget(core, o);
    core.mode = mode;
    core.to = euler;
    if (world) {
        core.get = [o] { return o->EulerAngles(); };
        core.set = [o](Vec3 v) { o->SetEulerAngles(v); };
    } else {
        core.get = [o] { return o->LocalEulerAngles(); };
        core.set = [o](Vec3 v) { o->SetLocalEulerAngles(v); };
    }
    return core.Handle();
}

}  // namespace

Tween::Tween(const detail::TweenCore* core) : slot_(core->slot), generation_(core->generation) {}

// Generation 0 marks a default-made handle, which refers to no tween, so no lookup is made.
// Callers have to check for null.
detail::TweenCore* Tween::Core() const
{
    return generation_ == 0 ? nullptr : detail::FindTween(slot_, generation_);
}

Tween Tween::Move(GameObject& object, Vec3 to, float seconds)
{
    GameObject* o = &object;
    return MakeValue<Vec3>(
        object, "move", [o] { return o->Position(); }, [o](Vec3 v) { o->SetPosition(v); }, to, seconds);
}
Tween Tween::MoveX(GameObject& object, float to, float seconds)
{
    return MakeAxis(object, "move x", true, 0, to, seconds);
}
Tween Tween::MoveY(GameObject& object, float to, float seconds)
{
    return MakeAxis(object, "move y", true, 1, to, seconds);
}
Tween Tween::MoveZ(GameObject& object, float to, float seconds)
{
    return MakeAxis(object, "move z", true, 2, to, seconds);
}
Tween Tween::LocalMove(GameObject& object, Vec3 to, float seconds)
{
    GameObject* o = &object;
    return MakeValue<Vec3>(
        object, "local move", [o] { return o->LocalPosition(); }, [o](Vec3 v) { o->SetLocalPosition(v); }, to, seconds);
}
Tween Tween::LocalMoveX(GameObject& object, float to, float seconds)
{
    return MakeAxis(object, "local move x", false, 0, to, seconds);
}
Tween Tween::LocalMoveY(GameObject& object, float to, float seconds)
{
    return MakeAxis(object, "local move y", false, 1, to, seconds);
}
Tween Tween::Scale(GameObject& object, Vec3 to, float seconds)
{
    GameObject* o = &object;
    return MakeValue<Vec3>(
        object, "scale", [o] { return o->LocalScale(); }, [o](Vec3 v) { o->SetLocalScale(v); }, to, seconds);
}
Tween Tween::Scale(GameObject& object, float to, float seconds)
{
    return Scale(object, Vec3{to, to, to}, seconds);
}
Tween Tween::Rotate(GameObject& object, Vec3 euler, float seconds, RotateMode mode)
{
    return MakeRotate(object, true, euler, seconds, mode);
}
Tween Tween::LocalRotate(GameObject& object, Vec3 euler, float seconds, RotateMode mode)
{
    return MakeRotate(object, false, euler, seconds, mode);
}

// The goal and accessors are those of Move, in world space; only the core differs, so the arcs
// rise along world y.
Tween Tween::Jump(GameObject& object, Vec3 to, float power, int jumps, float seconds)
{
    GameObject* o = &object;
    auto& core = Make<JumpCore>(seconds, "jump");
    SetTarget(core, o);
    core.get = [o] { return o->Position(); };
    core.set = [o](Vec3 v) { o->SetPosition(v); };
    core.to = to;
    core.power = power;
    core.jumps = jumps;
    return core.Handle();
}

Tween Tween::Path(GameObject& object, std::vector<Vec3> points, float seconds, PathType type)
{
    auto& core = Make<PathCore>(seconds, "path");
    SetTarget(core, &object);
    core.object = &object;
    core.given = std::move(points);
    core.type = type;
    return core.Handle();
}

Tween Tween::PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    GameObject* o = &object;
    auto& core = Make<PunchCore>(seconds, "punch scale");
    SetTarget(core, o);
    core.get = [o] { return o->LocalScale(); };
    core.set = [o](Vec3 v) { o->SetLocalScale(v); };
    core.punch = punch;
    core.vibrato = vibrato;
    core.elasticity = elasticity;
    return core.Handle();
}

Tween Tween::PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    GameObject* o = &object;
    auto& core = Make<PunchCore>(seconds, "punch position");
    SetTarget(core, o);
    core.get = [o] { return o->LocalPosition(); };
    core.set = [o](Vec3 v) { o->SetLocalPosition(v); };
    core.punch = punch;
    core.vibrato = vibrato;
    core.elasticity = elasticity;
    return core.Handle();
}

Tween Tween::ShakePosition(GameObject& object, float seconds, Vec3 strength, int vibrato)
{
    GameObject* o = &object;
    auto& core = Make<ShakeCore>(seconds, "shake position");
    SetTarget(core, o);
    core.get = [o] { return o->LocalPosition(); };
    core.set = [o](Vec3 v) { o->SetLocalPosition(v); };
    core.strength = strength;
    core.vibrato = vibrato;
    return core.Handle();
}

Tween Tween::Fade(IAlphaTarget& target, float to, float seconds)
{
    IAlphaTarget* t = &target;
    auto& core = Make<ValueCore<float>>(seconds, "fade");
    // The interface need not derive from Object, so the cast looks at the actual type behind it
    // and gives null if there is no Object.
    SetTarget(core, dynamic_cast<const Object*>(t));
    core.get = [t] { return t->GetAlpha(); };
    core.set = [t](float a) { t->SetAlpha(a); };
    core.to = to;
    return core.Handle();
}

Tween Tween::Color(IColorTarget& target, Engine::Color to, float seconds)
{
    IColorTarget* t = &target;
    auto& core = Make<ValueCore<Engine::Color>>(seconds, "colour");
    SetTarget(core, dynamic_cast<const Object*>(t));
    core.get = [t] { return t->GetColor(); };
    core.set = [t](Engine::Color c) { t->SetColor(c); };
    core.to = to;
    return core.Handle();
}

namespace {
// Records no target, so whatever the two functions refer to has to outlive the tween unless
// SetLink ties it to an object or a scene.
template <class T>
Tween MakeFree(std::function<T()> get, std::function<void(T)> set, T to, float seconds)
{
    auto& core = Make<ValueCore<T>>(seconds, "value");
    core.get = std::move(get);
    core.set = std::move(set);
    core.to = to;
    return core.Handle();
}
}  // namespace

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float seconds)
{
    return MakeFree<float>(std::move(get), std::move(set), to, seconds);
}
Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds)
{
    return MakeFree<Vec3>(std::move(get), std::move(set), to, seconds);
}
Tween Tween::To(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                float seconds)
{
    return MakeFree<Engine::Color>(std::move(get), std::move(set), to, seconds);
}

Tween Tween::Float(float from, float to, float seconds, std::function<void(float)> set)
{
    auto& core = Make<ValueCore<float>>(seconds, "float");
    // Setup takes `from` as the start and does not call the getter.
    core.hasFrom = true;
    core.from = from;
    core.to = to;
    core.get = [from] { return from; };
    // An empty setter is replaced by one that does nothing, so Apply can call it without a check.
    // Such a tween still runs for its callbacks.
    core.set = set ? std::move(set) : [](float) {};
    return core.Handle();
}

Tween Tween::DelayedCall(float seconds, std::function<void()> call, bool unscaledTime)
{
    auto& core = Make<CallCore>(seconds, "delayed call");
    core.ease = Ease::Linear;
    core.unscaled = unscaledTime;
    // The call sits in the completion slot, so setting OnComplete on the returned handle replaces
    // it.
    core.onComplete = std::move(call);
    return core.Handle();
}

// Set-up on the handle: each does nothing once the tween is gone.
#define TWEEN_SETTER(Body)          \
    if (auto* c = Core()) { Body; } \
    return *this

Tween Tween::SetEase(Ease ease) const
{
    TWEEN_SETTER(c->ease = ease);
}
Tween Tween::SetLoops(int count, LoopType type) const
{
    // A count of 0 becomes one pass, and anything below -1 becomes -1, which repeats for ever.
    TWEEN_SETTER(c->loops = count == 0 ? 1 : std::max(count, -1); c->loopType = type);
}
Tween Tween::SetDelay(float seconds) const
{
    TWEEN_SETTER(c->delay = std::max(0.f, seconds));
}
Tween Tween::SetUpdate(bool unscaledTime) const
{
    TWEEN_SETTER(c->unscaled = unscaledTime);
}
Tween Tween::SetRelative(bool relative) const
{
    TWEEN_SETTER(c->relative = relative);
}
Tween Tween::SetSpeedBased(bool speedBased) const
{
    TWEEN_SETTER(c->speedBased = speedBased);
}
Tween Tween::SetLink(const Object& object) const
{
    // The link is kept apart from the target set by the factory, so a tween can have both. A
    // second object link replaces the first.
    TWEEN_SETTER(c->link = object.Anchor(); c->linkObject = &object; c->hasLink = true);
}
Tween Tween::SetLink(const Scene& scene) const
{
    TWEEN_SETTER(c->sceneHandle = scene.Handle());
}
// Holds one function per event: setting this or any of the callbacks below again replaces the
// earlier one.
Tween Tween::OnStart(std::function<void()> f) const
{
    TWEEN_SETTER(c->onStart = std::move(f));
}
Tween Tween::OnUpdate(std::function<void()> f) const
{
    TWEEN_SETTER(c->onUpdate = std::move(f));
}
Tween Tween::OnStepComplete(std::function<void()> f) const
{
    TWEEN_SETTER(c->onStepComplete = std::move(f));
}
Tween Tween::OnComplete(std::function<void()> f) const
{
    TWEEN_SETTER(c->onComplete = std::move(f));
}
Tween Tween::OnKill(std::function<void()> f) const
{
    TWEEN_SETTER(c->onKill = std::move(f));
}
Tween Tween::OnWaypoint(std::function<void(int)> f) const
{
    TWEEN_SETTER(c->onWaypoint = std::move(f));
}
#undef TWEEN_SETTER

void Tween::Kill(bool complete) const
{
    auto* c = Core();
    if (!c || c->parent) return;  // a sequence's parts live and die with it
    detail::KillTween(*c, complete, false);
}

void Tween::Complete() const
{
    auto* c = Core();
    // A tween that loops for ever has no end to jump to and is left running, whereas Kill(true)
    // still ends it. Parts of a sequence are left to their sequence.
    if (!c || c->parent || c->Infinite()) return;
    detail::KillTween(*c, true, false);
}

void Tween::Pause() const
{
    // Only sets a flag, with no check for a parent as in Kill.
    if (auto* c = Core()) c->paused = true;
}

void Tween::Play() const
{
    if (auto* c = Core()) c->paused = false;
}

bool Tween::IsActive() const
{
    return Core() != nullptr;
}

bool Tween::IsPlaying() const
{
    auto* c = Core();
    // Looks only at the pause flag, so a live tween that is still waiting out its delay counts as
    // playing.
    return c && !c->paused;
}

float Tween::Duration() const
{
    auto* c = Core();
    return c ? c->duration : 0;
}

float Tween::Elapsed() const
{
    auto* c = Core();
    // Gives 0 for a tween that has ended as well as for one that has not begun; IsActive tells the
    // two apart.
    return c ? c->position : 0;
}

int Tween::CompletedLoops() const
{
    auto* c = Core();
    return c ? c->completedLoops : 0;
}

}  // namespace Engine
