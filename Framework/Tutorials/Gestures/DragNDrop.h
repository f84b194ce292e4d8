#pragma once
// Press, drag and release as one sequence: a press as long as the press animation, the finger
// carried along the way points over `duration` seconds, and a pause after it lifts. Each loop
// starts pressed; the step's delay does not apply. Pausing stops the hand where it is.
//
// Ending the step early (the tutorial stopping or hiding it) ends the sequence without its
// completion, as for every other gesture, so a stopped chain never moves on to its next step.

#include <vector>

#include "Engine/Animation/TweenSequence.h"
#include "Engine/Core/Vector.h"
#include "Framework/Tutorials/Gestures/PathMode.h"
#include "Framework/Tutorials/TutorialPrimitiveBase.h"

namespace Engine {
class GameObject;
}

namespace Qel {

class DragNDrop : public Tutorials::Primitive<DragNDrop> {
public:
    // A curved path from start to end.
    DragNDrop(Engine::Vec3 start, Engine::Vec3 end, float duration);
    DragNDrop(std::vector<Engine::Vec3> points, float duration, Engine::PathType type, PathMode mode);
    DragNDrop(const std::vector<const Engine::GameObject*>& targets, float duration, Engine::PathType type,
              PathMode mode);
    DragNDrop(const Engine::GameObject& start, const Engine::GameObject& end, float duration, Engine::PathType type,
              PathMode mode);

    void Kill() override;
    void Pause() override;

    DragNDrop& SetPathType(Engine::PathType value)
    {
        type = value;
        return *this;
    }
    DragNDrop& SetPathMode(PathMode value)
    {
        mode = value;
        return *this;
    }

    std::vector<Engine::Vec3> wayPoints;
    Engine::PathType type = Engine::PathType::CatmullRom;
    PathMode mode = PathMode::Full3D;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;
};

}  // namespace Qel
