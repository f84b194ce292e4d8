#pragma once
// The visible world rectangle of the scene's orthographic camera, and the camera's point
// conversions. Every edge is taken from FindCamera: the camera tagged "MainCamera", else one
// named "Main Camera", else the first enabled one; without any camera the edges read 0.

#include "Engine/Core/Vector.h"

namespace Engine {
class Camera;
}

namespace Qel {

class GetScreen {
public:
    static Engine::Camera* FindCamera();

    // World units: the orthographic size is half the visible height, the aspect width over height.
    static float Left();
    static float Right();
    static float Bottom();
    static float Top();
    static float Width();
    static float Height();

    // Screen pixels from the top left; the point's z is the distance in front of the camera.
    static Engine::Vec3 ScreenToWorldPoint(Engine::Vec3 point);
    static Engine::Vec2 WorldToScreenPoint(Engine::Vec3 point);

    // (left, bottom, camera z) and (right, top, camera z) of the given camera.
    static Engine::Vec3 MinWorld(const Engine::Camera& camera);
    static Engine::Vec3 MaxWorld(const Engine::Camera& camera);
};

}  // namespace Qel
