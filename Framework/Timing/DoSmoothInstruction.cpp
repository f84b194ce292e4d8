/*
 * Moves a number or a vector towards a target at constant speed, reporting the value at every
 * step. Both kinds share one State, a number using only its x, and one Step function that advances
 * it, reports, tests for arrival and then either completes or begins the next loop. MoveNext and
 * Run drive that same State, so use one of them at a time, or the value advances twice per frame.
 */
#include "Framework/Timing/DoSmoothInstruction.h"

#include <cmath>
#include <utility>

#include "Engine/World/Time.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

namespace {

float SquaredDistance(Engine::Vec3 a, Engine::Vec3 b)
{
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

// Squared distances below this count as arrived.
constexpr float arrived = 1e-10f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Delegate<void(float)> onChange)
    : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.startValue = {current, 0, 0};
    s.target = {target, 0, 0};
    s.changeFloat = std::move(onChange);
    // With no duration the value starts on its target and no speed is computed; Step takes a zero
    // multiplier as an instant run.
    if (duration > 0) {
        s.current = s.startValue;
        s.multiplier = Utils::CalcMultiplier(current, target, duration);
    } else {
        s.current = s.target;
    }
}

DoSmoothInstruction::DoSmoothInstruction(Engine::Vec3 current, Engine::Vec3 target, float duration,
                                         Delegate<void(Engine::Vec3)> onChange)
    : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.startValue = current;
    s.target = target;
    s.changeVector = std::move(onChange);
    if (duration > 0) {
        s.current = current;
        s.multiplier = Utils::CalcMultiplier(current, target, duration);
        s.likeVector = true;
    } else {
        s.current = target;
    }
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action)
{
    if (action) state_->complete.push_back(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled)
{
    state_->unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo)
{
    // Stores the repeats left after the first run: 3 becomes 2, and both 1 and 0 mean a single
    // run. A negative count is kept and loops without end.
    state_->loopCount = loopCount <= 0 ? loopCount : loopCount - 1;
    state_->likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From()
{
    std::swap(state_->current, state_->target);
    return *this;
}

// Stop calling once this returns false, because a further call would run the completions again.
bool DoSmoothInstruction::MoveNext()
{
    return Step(*state_);
}

Engine::Routine DoSmoothInstruction::Run() const
{
    return Steps(state_);
}

// The state is taken by value, so the running routine keeps it alive after the instruction itself
// is gone.
Engine::Routine DoSmoothInstruction::Steps(std::shared_ptr<State> state)
{
    while (Step(*state)) co_await Engine::NextFrame();
}

bool DoSmoothInstruction::Step(State& s)
{
    float dt = s.unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (s.multiplier == 0) {
        // No duration: a run is one step, so that a looping instant instruction cannot stall.
        s.current = s.target;
    } else if (s.likeVector) {
        float remaining = std::sqrt(SquaredDistance(s.current, s.target));
        float step = s.multiplier * dt;
        // Landing exactly on the target prevents overshoot, and it also covers a remaining
        // distance of zero, which would otherwise be a divisor below.
        if (step >= remaining) {
            s.current = s.target;
        } else {
            float k = step / remaining;
            s.current = s.current + (s.target - s.current) * k;
        }
    } else {
        float step = s.multiplier * dt;
        float remaining = s.target.x - s.current.x;
        // The step has no sign, so the direction comes from the remainder. At 9.8 with target 10
        // and step 0.5 the value becomes 10, not 10.3.
        s.current.x = std::abs(remaining) <= step ? s.target.x : s.current.x + (remaining > 0 ? step : -step);
    }
    // Reported before the arrival test, so listeners receive the final value before any completion
    // runs.
    if (s.changeFloat) s.changeFloat(s.current.x);
    if (s.changeVector) s.changeVector(s.current);
    if (SquaredDistance(s.current, s.target) >= arrived) return true;

    if (s.loopCount == 0) {
        // A completion may start another instruction; run a copy so that the list stays whole.
        auto complete = s.complete;
        for (auto& action : complete) action();
        return false;
    }
    // Yoyo exchanges the ends and goes back from where it stands, while a plain loop jumps to the
    // start. From 0 to 10 with two loops, yoyo runs 0 to 10 and then 10 to 0.
    if (s.likeYoyo)
        std::swap(s.startValue, s.target);
    else
        s.current = s.startValue;
    // Only positive counts go down, so a negative one never reaches the zero that completes.
    if (s.loopCount > 0) --s.loopCount;
    return true;
}

}  // namespace Qel
