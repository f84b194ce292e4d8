#pragma once
// The finger points in a direction at a point, nudging towards it once a loop.

#include "Framework/Tutorials/Gestures/Directions.h"
#include "Framework/Tutorials/Gestures/TimerGesture.h"

namespace Qel {

class Point : public TimerGesture<Point> {
public:
    Point(Engine::Vec3 point, Directions direction);
    Point(const Engine::GameObject& target, Directions direction);

    Point& SetParent(Engine::GameObject& target) { return Follow(target); }

    Directions direction = Directions::Up;

protected:
    std::string AnimationName() const override;
    float Length() const override;
};

}  // namespace Qel
