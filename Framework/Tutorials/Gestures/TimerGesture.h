#pragma once
// The shape most gestures share: the finger stands at one point (or follows a parent), plays one
// looping animation, and a timer of that animation's length times the step. Pausing freezes the
// hand while the timer runs on, so a paused step still completes on time.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Ref.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerUtils.h"
#include "Framework/Tutorials/TutorialPrimitiveBase.h"

namespace Qel {

template <class Self>
class TimerGesture : public Tutorials::Primitive<Self> {
public:
    void Kill() override { Tutorials::FingerUtils::KillAndClear(this->tween); }
    void Pause() override
    {
        if (this->finger) this->finger->Pause();
    }

    Engine::Vec3 Position() const { return position; }
    Engine::GameObject* Parent() const { return parent.Get(); }

protected:
    explicit TimerGesture(Engine::Vec3 at) : position(at) {}

    virtual std::string AnimationName() const = 0;
    virtual float Length() const = 0;

    void DefineAnimation() override { this->finger->SetAnimation(AnimationName(), "", true); }
    void CreateTweens() override
    {
        this->FingerObject().SetPosition(position);
        Tutorials::FingerUtils::KillAndClear(this->tween);
        this->tween = this->Timer(Length());
    }

    // The finger goes wherever the parent is, on every update of the step.
    Self& Follow(Engine::GameObject& target)
    {
        parent = &target;
        Engine::Ref<Engine::GameObject> weak = parent;
        this->onUpdateCallbacks.push_back([this, weak] {
            if (weak && this->finger) this->FingerObject().SetPosition(weak->Position());
        });
        return this->Me();
    }
    // The finger object becomes the parent's child, so it moves, turns and scales with it.
    Self& Adopt(Engine::GameObject& target)
    {
        parent = &target;
        if (this->finger) this->FingerObject().SetParent(&target, true);
        return this->Me();
    }

    Engine::Vec3 position;
    Engine::Ref<Engine::GameObject> parent;
};

}  // namespace Qel
