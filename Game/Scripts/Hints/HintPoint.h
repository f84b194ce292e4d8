#pragma once
// Where a hint should point at a scene's hint point, taken for the camera pose the scene is moving
// to: a finger asked for during a zoom shows seconds later, when the camera has settled, and a
// point on the interface stays where it is on screen while the world under it moves.

#include "Engine/Core/Vector.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HintPoint {
public:
    struct CameraPose {
        Engine::Vec3 position{0, 0, -10};
        float size = 5.4f;
    };

    // The main camera's pose now, or the default pose without one.
    static CameraPose CurrentPose();
    // A world object's own position; an interface element's spot on screen, seen by the camera in `goal`.
    static Engine::Vec3 Where(const Engine::GameObject& point, const CameraPose& goal);
};

}  // namespace Game
