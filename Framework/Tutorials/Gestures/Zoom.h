#pragma once
// The fingertip presses and slides outwards (zoom in) or inwards (zoom out).

#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

enum class ZoomType { In = 0, Out = 1 };

class Zoom : public TimerGesture<Zoom> {
public:
    Zoom(Engine::Vec3 point, ZoomType type);
    Zoom(const Engine::GameObject& target, ZoomType type);

    // Makes the finger the parent's child at once, without following; call once the tutorial is built.
    Zoom& SetParent(Engine::GameObject& target) { return Adopt(target); }

    ZoomType type = ZoomType::In;

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
