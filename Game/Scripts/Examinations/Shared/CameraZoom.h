#pragma once
// The examinations' close-ups: the main camera glides to a point and a size, and the interface
// camera, when a scene has one of its own, glides with it so that panels stay with the picture.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class Camera;
}

namespace Game {

struct CameraZoom {
    // The main camera's move, so that callers can wait for its end; an empty tween without one.
    static Engine::Tween Move(Engine::Camera* interfaceCamera, Engine::Vec3 position, float size, float seconds);
};

}  // namespace Game
