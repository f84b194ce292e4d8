#pragma once
// The zoom of the urgent call's camera moves: a tween of the camera's size, bound to its object.

namespace Engine {
class Camera;
class Tween;
}  // namespace Engine

namespace Game {

class CameraZoom {
public:
    static Engine::Tween To(Engine::Camera& camera, float size, float seconds);
};

}  // namespace Game
