/*
 * Steps a state machine in each update and poses its object from the current state's keys.
 * Parameters set by scripts sit in values_, matched by index to the controller's parameters;
 * Update tests the transitions against them, and Enter switches state, starts the state's figure
 * animation and applies its keys. Scale, position and rotation keys work relative to the transform
 * that Awake recorded, while alpha is set as it stands.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Animation/AnimationTrackTarget.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Engine/World/TweenTarget.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Animator);

using Kind = AnimatorController::ParameterKind;

namespace {

// Needs at least one key, and keys in time order. Times outside the keys hold the nearest end's
// value; between two keys the earlier one's ease shapes the step. Keys of 1 at time 0 and 3 at
// time 2 give 1.5 at time 0.5 if the share is linear.
Vec3 Sample(const std::vector<TimelineKey>& keys, float time)
{
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (time < keys[i + 1].time) {
            float span = keys[i + 1].time - keys[i].time;
            float share = span > 0 ? Eases::Evaluate(keys[i].ease, (time - keys[i].time) / span) : 1;
            return Vec3::Lerp(keys[i].value, keys[i + 1].value, share);
        }
    return keys.back().value;
}

}  // namespace

void Animator::Reflect(Schema<Animator>& s)
{
    s.Field("controller", &Self::controller)
        .Field("speed", &Self::speed)
        .Method("SetTrigger", &Self::SetTrigger)
        .Method("ResetTrigger", &Self::ResetTrigger)
        .Method("Play", &Self::Play);
}

// Recorded once, so a script's later move is overwritten when a state with position keys applies
// them.
void Animator::Awake()
{
    baseScale_ = gameObject().LocalScale();
    basePosition_ = gameObject().LocalPosition();
    baseEuler_ = gameObject().LocalEulerAngles();
}

void Animator::Start()
{
    if (!controller) Log::Warning("{}: the animator has no controller", Describe());
}

// Runs in an Update that finds no state entered yet. Resizing keeps values already set, so a
// trigger set beforehand can still fire.
void Animator::Begin()
{
    values_.resize(controller->parameters.size(), 0);
    Enter(controller->start);
}

// Matches name and kind together and returns a pointer into values_, or null. The vector is sized
// on demand, so setters work before the first Update; it is mutable because const readers come
// through here too.
int* Animator::Value(const std::string& name, Kind kind, bool warn) const
{
    if (controller) {
        for (std::size_t i = 0; i < controller->parameters.size(); ++i)
            if (controller->parameters[i].name == name && controller->parameters[i].kind == kind) {
                if (values_.size() != controller->parameters.size()) values_.resize(controller->parameters.size());
                return &values_[i];
            }
    }
    if (warn) Log::Warning("{}: the animator has no parameter \"{}\" of that kind", Describe(), name);
    return nullptr;
}

void Animator::SetTrigger(const std::string& name)
{
    if (int* v = Value(name, Kind::Trigger, true)) *v = 1;
}
void Animator::ResetTrigger(const std::string& name)
{
    if (int* v = Value(name, Kind::Trigger, true)) *v = 0;
}
void Animator::ResetAllTriggers()
{
    if (!controller) return;
    for (std::size_t i = 0; i < controller->parameters.size() && i < values_.size(); ++i)
        if (controller->parameters[i].kind == Kind::Trigger) values_[i] = 0;
}
void Animator::SetBool(const std::string& name, bool value)
{
    if (int* v = Value(name, Kind::Bool, true)) *v = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const
{
    // An unknown name reads as false without a warning, since Passes may ask in every frame.
    int* v = Value(name, Kind::Bool, false);
    return v && *v != 0;
}
void Animator::SetInteger(const std::string& name, int value)
{
    if (int* v = Value(name, Kind::Int, true)) *v = value;
}
int Animator::GetInteger(const std::string& name) const
{
    int* v = Value(name, Kind::Int, false);
    return v ? *v : 0;
}

// Leaves triggers as they are; playing the current state restarts it.
void Animator::Play(const std::string& state)
{
    int i = controller ? controller->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("{}: the animator has no state \"{}\"", Describe(), state);
        return;
    }
    Enter(i);
}

std::string Animator::CurrentState() const
{
    return controller && state_ >= 0 && static_cast<std::size_t>(state_) < controller->states.size()
               ? controller->states[static_cast<std::size_t>(state_)].name
               : std::string();
}

bool Animator::IsInState(std::string_view state) const
{
    return CurrentState() == state;
}

// An empty animation name leaves the figure playing what it was; otherwise the first component
// that is a track target gets it. Applying the keys here lets the new state show in the same
// frame.
void Animator::Enter(int state)
{
    state_ = state;
    stateTime_ = 0;
    const auto& s = controller->states[static_cast<std::size_t>(state)];
    if (!s.animation.empty()) {
        for (auto& c : gameObject().Components())
            if (auto* figure = dynamic_cast<ISkeletonTrackTarget*>(c.get())) {
                figure->SetTrackAnimation(s.track, s.animation, s.animationLoop);
                break;
            }
    }
    ApplyKeys();
}

// Reads a trigger without using it up; Update does that once the transition is chosen. Finished
// cannot pass in a looping state.
bool Animator::Passes(const AnimatorController::Transition& t) const
{
    using Test = AnimatorController::Test;
    const auto& s = controller->states[static_cast<std::size_t>(state_)];
    switch (t.test) {
    case Test::Finished: return !s.loop && stateTime_ >= s.duration;
    case Test::Trigger: {
        int* v = Value(t.parameter, Kind::Trigger, false);
        return v && *v;
    }
    case Test::BoolIs: return GetBool(t.parameter) == (t.value != 0);
    case Test::IntEquals: return GetInteger(t.parameter) == t.value;
    case Test::IntGreater: return GetInteger(t.parameter) > t.value;
    case Test::IntLess: return GetInteger(t.parameter) < t.value;
    }
    return false;
}

void Animator::Update()
{
    if (!controller) return;
    if (state_ < 0) Begin();
    stateTime_ += Time::DeltaTime() * speed;
    // One transition a frame at most, so that a ring of states cannot spin.
    for (auto& t : controller->transitions) {
        // A from of -1 stands for any state, but such a transition does not lead back into the
        // state it targets, or a flag that stays set would restart that state every frame. The
        // first transition in list order that passes wins.
        if ((t.from != -1 && t.from != state_) || (t.from == -1 && t.to == state_)) continue;
        if (!Passes(t)) continue;
        // Passes has just found this parameter, so the pointer is not null.
        if (t.test == AnimatorController::Test::Trigger) *Value(t.parameter, Kind::Trigger, false) = 0;
        Enter(t.to);
        return;
    }
    ApplyKeys();
}

// A property without keys is left as the previous state put it, not returned to its base.
void Animator::ApplyKeys()
{
    const auto& s = controller->states[static_cast<std::size_t>(state_)];
    // A looping state of 2 seconds at time 5 is sampled at 1; a one-shot runs on past its last
    // key, whose value then holds.
    float time = s.loop && s.duration > 0 ? std::fmod(stateTime_, s.duration) : stateTime_;
    GameObject& o = gameObject();
    if (!s.scale.empty()) o.SetLocalScale(Vec3::Scale(baseScale_, Sample(s.scale, time)));
    if (!s.position.empty()) {
        Vec3 p = Sample(s.position, time);
        o.SetLocalPosition(basePosition_ + Vec3{p.x, p.y, 0});
    }
    if (!s.rotation.empty()) o.SetLocalEulerAngles(baseEuler_ + Vec3{0, 0, Sample(s.rotation, time).x});
    if (!s.alpha.empty()) {
        for (auto& c : o.Components())
            if (auto* target = dynamic_cast<IAlphaTarget*>(c.get())) target->SetAlpha(Sample(s.alpha, time).x);
    }
}

}  // namespace Engine
