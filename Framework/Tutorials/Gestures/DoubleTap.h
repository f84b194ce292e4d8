#pragma once
// Two quick taps at a point, once a loop.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class DoubleTap : public TimerGesture<DoubleTap> {
public:
    // The flag is taken for the same shape as Tap's and not used.
    DoubleTap(Engine::Vec3 point, bool unused = false);
    DoubleTap(const Engine::GameObject& target, bool unused = false);

    DoubleTap& SetParent(Engine::GameObject& target) { return Follow(target); }

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
