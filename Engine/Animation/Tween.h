#pragma once
// A tween moves one value of something (a position, a scale, an alpha, any float by its setter)
// from where it stands to a goal over time, along an ease. Scripts make one with a factory and
// set it up fluently; the returned handle may be kept after the tween ends and then does nothing:
//
//     Tween::Move(card, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Stamp(); });
//
// Rules scripts rely on: the default ease is out-quad; a new tween does not replace an old one
// and the later one writes last; completions fire in creation order; tweens run on inactive
// objects; the start value is read at the first update; a duration of 0 completes at once; a
// one-axis tween leaves the other axes alone. A tween on an object dies silently with it. Every
// callback runs inside the engine's guard.

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Vector.h"

namespace Engine {

class GameObject;
class Object;
class Scene;
class IAlphaTarget;
class IColorTarget;

namespace detail {
class TweenCore;
}

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };
// Fast turns the short way round to the goal; FastBeyond360 turns by exactly the difference.
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
public:
    Tween() = default;

    // Transforms (world unless Local).
    static Tween Move(GameObject& object, Vec3 to, float seconds);
    static Tween MoveX(GameObject& object, float to, float seconds);
    static Tween MoveY(GameObject& object, float to, float seconds);
    static Tween MoveZ(GameObject& object, float to, float seconds);
    static Tween LocalMove(GameObject& object, Vec3 to, float seconds);
    static Tween LocalMoveX(GameObject& object, float to, float seconds);
    static Tween LocalMoveY(GameObject& object, float to, float seconds);
    static Tween Scale(GameObject& object, Vec3 to, float seconds);
    static Tween Scale(GameObject& object, float to, float seconds);
    static Tween Rotate(GameObject& object, Vec3 euler, float seconds, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(GameObject& object, Vec3 euler, float seconds, RotateMode mode = RotateMode::Fast);
    // Hops to `to` in `jumps` arcs of height `power`.
    static Tween Jump(GameObject& object, Vec3 to, float power, int jumps, float seconds);
    // Along the points, starting from where the object stands; OnWaypoint reports 0 at the start
    // and i on reaching the i-th given point.
    static Tween Path(GameObject& object, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
    // Shakes the local scale or position by `punch` and settles back; `vibrato` is the number of
    // swings, `elasticity` (0 to 1) how far each swing goes past the rest.
    static Tween PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(GameObject& object, float seconds, Vec3 strength, int vibrato = 10);

    // Anything with an alpha or a colour (sprites, images, texts, canvas groups).
    static Tween Fade(IAlphaTarget& target, float to, float seconds);
    static Tween Color(IColorTarget& target, Engine::Color to, float seconds);

    // Any value through a getter and a setter (a fill amount, a camera size); use SetLink to
    // make it die with an object.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
    static Tween To(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                    float seconds);
    static Tween FillAmount(std::function<float()> get, std::function<void(float)> set, float to, float seconds)
    {
        return To(std::move(get), std::move(set), to, seconds);
    }
    // A value from `from` to `to`, handed to `set` at each step.
    static Tween Float(float from, float to, float seconds, std::function<void(float)> set);
    // Calls `call` after `seconds`; lives until then unless linked to an object or a scene.
    static Tween DelayedCall(float seconds, std::function<void()> call, bool unscaledTime = false);

    // Set-up. Each returns the same handle.
    Tween SetEase(Ease ease) const;
    // `count` passes; -1 repeats for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    // Real time, which runs at time scale 0, instead of game time.
    Tween SetUpdate(bool unscaledTime) const;
    // The goal counts from the start value instead of being absolute.
    Tween SetRelative(bool relative = true) const;
    // The duration given is a speed in units per second.
    Tween SetSpeedBased(bool speedBased = true) const;
    // Dies (silently) with this object, and Tweens::Kill(object) finds it.
    Tween SetLink(const Object& object) const;
    // Dies (silently) when this scene unloads.
    Tween SetLink(const Scene& scene) const;

    Tween OnStart(std::function<void()> f) const;
    Tween OnUpdate(std::function<void()> f) const;
    // At the end of each pass of a looping tween.
    Tween OnStepComplete(std::function<void()> f) const;
    Tween OnComplete(std::function<void()> f) const;
    // When the tween ends for any reason but the death of its target; after OnComplete.
    Tween OnKill(std::function<void()> f) const;
    Tween OnWaypoint(std::function<void(int)> f) const;

    // Ends the tween; with `complete`, first jumps to its end (unless it loops for ever).
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;

    // Alive: not yet completed or killed.
    bool IsActive() const;
    bool IsPlaying() const;
    // One pass, without delay; after the first update for speed-based tweens.
    float Duration() const;
    float Elapsed() const;
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

protected:
    friend class detail::TweenCore;
    friend class Sequence;
    explicit Tween(const detail::TweenCore* core);
    detail::TweenCore* Core() const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine
