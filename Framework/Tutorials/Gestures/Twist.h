#pragma once
// The fingertip presses and turns the hand about itself, clockwise or counter-clockwise.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

enum class RotationType { ClockWise = 0, CounterClockWise = 1 };

class Twist : public TimerGesture<Twist> {
public:
    Twist(Engine::Vec3 point, RotationType rotation);
    Twist(const Engine::GameObject& target, RotationType rotation);

    // Makes the finger the parent's child at once and follows it; call once the tutorial is built.
    Twist& SetParent(Engine::GameObject& target)
    {
        Adopt(target);
        return Follow(target);
    }

    RotationType rotationType = RotationType::ClockWise;

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
