#pragma once
// The fingertip strokes to and fro across a point, to say: wipe this clean.

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class Wipe : public TimerGesture<Wipe> {
public:
    explicit Wipe(Engine::Vec3 point);
    explicit Wipe(const Engine::GameObject& target);

    Wipe& SetParent(Engine::GameObject& target) { return Follow(target); }

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
