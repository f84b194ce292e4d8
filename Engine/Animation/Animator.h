#pragma once
// Runs an AnimatorController on its object: scripts set triggers, flags and numbers, and the
// animator moves between states as the transitions say, a trigger being used up by the
// transition it fires. Runs on game time while enabled, times its own speed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator, Component)
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    static void Reflect(Schema<Animator>& s);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void ResetAllTriggers();
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // Enters a state at once, without a transition.
    void Play(const std::string& state);

    std::string CurrentState() const;
    bool IsInState(std::string_view state) const;
    float StateTime() const { return stateTime_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Begin();
    void Enter(int state);
    void ApplyKeys();
    bool Passes(const AnimatorController::Transition& t) const;
    int* Value(const std::string& name, AnimatorController::ParameterKind kind, bool warn) const;

    mutable std::vector<int> values_;
    int state_ = -1;
    float stateTime_ = 0;
    Vec3 baseScale_{1, 1, 1}, basePosition_, baseEuler_;
};

}  // namespace Engine
