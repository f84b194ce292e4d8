#pragma once
// A tap at a point: the finger comes down and lifts again, once a loop; with scaleWhileTap the
// hand also swells and shrinks as it taps.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class Tap : public TimerGesture<Tap> {
public:
    Tap(Engine::Vec3 point, bool scaleWhileTap);
    Tap(const Engine::GameObject& target, bool scaleWhileTap);

    // Follows the parent on every update; call once the tutorial is built.
    Tap& SetParent(Engine::GameObject& target) { return Follow(target); }

    bool scaleWhileTap = false;

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
