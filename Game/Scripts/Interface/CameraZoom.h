#pragma once
// The game's camera glides: a camera's size tweened and bound to its object, and the examinations'
// close-ups, in which the main camera glides to a point and a size and the interface camera, when
// a scene has one of its own, glides with it so that panels stay with the picture.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class Camera;
}

namespace Game {

struct CameraZoom {
    static Engine::Tween To(Engine::Camera& camera, float size, float seconds);
    // The main camera's move, so that callers can wait for its end; an empty tween without one.
    static Engine::Tween Move(Engine::Camera* interfaceCamera, Engine::Vec3 position, float size, float seconds);
};

}  // namespace Game
