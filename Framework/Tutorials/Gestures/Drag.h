#pragma once
// The finger pressed down and carried along a path of points over `duration` seconds. Pausing
// freezes the hand while the path runs on.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"
#include "Framework/Tutorials/Gestures/PathMode.h"
#include "Framework/Tutorials/TutorialPrimitiveBase.h"

namespace Engine {
class GameObject;
}

namespace Qel {

class Drag : public Tutorials::Primitive<Drag> {
public:
    Drag(std::vector<Engine::Vec3> points, float duration, Engine::PathType type, PathMode mode);
    Drag(const std::vector<const Engine::GameObject*>& targets, float duration, Engine::PathType type, PathMode mode);
    Drag(Engine::Vec3 start, Engine::Vec3 end, float duration, Engine::PathType type, PathMode mode);
    Drag(const Engine::GameObject& start, const Engine::GameObject& end, float duration, Engine::PathType type,
         PathMode mode);

    void Kill() override;
    void Pause() override;
    // Makes the finger the parent's child at once; call once the tutorial is built.
    Drag& SetParent(Engine::GameObject& target);

    std::vector<Engine::Vec3> dragPositions;
    Engine::PathType type = Engine::PathType::Linear;
    PathMode mode = PathMode::Full3D;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;
};

// The points the finger is carried through once it stands on the first one.
std::vector<Engine::Vec3> PathAfterStart(const std::vector<Engine::Vec3>& points);
std::vector<Engine::Vec3> PositionsOf(const std::vector<const Engine::GameObject*>& targets);

}  // namespace Qel
