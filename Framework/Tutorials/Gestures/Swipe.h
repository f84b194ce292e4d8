#pragma once
// A swipe: either at a point, the hand pressing and sliding off in a direction within its
// animation (type Position), or from a start to an end point, the finger carried by a move while
// it leans the way it goes (type Interval). Pausing also stops the move.

#include <string>

#include "Engine/Core/Vector.h"
#include "Framework/Tutorials/FingerAnimations.h"
#include "Framework/Tutorials/Gestures/Directions.h"
#include "Framework/Tutorials/TutorialPrimitiveBase.h"

namespace Engine {
class GameObject;
}

namespace Qel {

class Swipe : public Tutorials::Primitive<Swipe> {
public:
    enum class SwipeType { Position = 0, Interval = 1 };

    Swipe(Engine::Vec3 point, Directions direction);
    Swipe(const Engine::GameObject& target, Directions direction);
    Swipe(Engine::Vec3 start, Engine::Vec3 end);
    Swipe(const Engine::GameObject& start, const Engine::GameObject& end);

    void Kill() override;
    void Pause() override;

    // The stationary animation for a swipe from `start` to `end`, by the longer axis (a tie
    // counts as across).
    static Tutorials::FingerAnimations IntervalAnimation(Engine::Vec3 start, Engine::Vec3 end);

    Engine::Vec3 position, startPosition, endPosition;
    Directions direction = Directions::Up;
    SwipeType swipeType = SwipeType::Position;
    Tutorials::FingerAnimations swipeAnimation = Tutorials::FingerAnimations::None;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;
};

}  // namespace Qel
