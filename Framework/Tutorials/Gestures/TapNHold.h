#pragma once
// A press held at a point for `duration` seconds (a negative duration holds for 1000 s); every
// loop starts with a fresh press.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class TapNHold : public TimerGesture<TapNHold> {
public:
    TapNHold(Engine::Vec3 point, float duration);
    TapNHold(const Engine::GameObject& target, float duration);

    // Follows the parent on every update, and becomes its child whenever the step plays.
    TapNHold& SetParent(Engine::GameObject& target) { return Follow(target); }

    // The hold in use: the duration, or 1000 s for a negative one.
    float HoldSeconds() const;

protected:
    void DefineAnimation() override;
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
