#pragma once
// The hand waggles over a point, to say: shake this.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class Shake : public TimerGesture<Shake> {
public:
    explicit Shake(Engine::Vec3 point);
    explicit Shake(const Engine::GameObject& target);

    Shake& SetParent(Engine::GameObject& target) { return Follow(target); }

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
