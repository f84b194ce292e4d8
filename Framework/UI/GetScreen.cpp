/*
 * Works out the visible world rectangle from a camera's position, orthographic size and view
 * aspect. The parameterless edge and size queries look the camera up afresh on each call, so they
 * follow a camera that moves, zooms or is replaced. MinWorld and MaxWorld skip the lookup and
 * measure the camera they are given.
 */
#include "Framework/UI/GetScreen.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"

namespace Qel {

namespace {
// With an orthographic size of 5 and an aspect of 1.5 the half width is 7.5, so a camera at x = 2
// sees from -5.5 to 9.5.
float HalfWidth(const Engine::Camera& camera)
{
    return camera.orthographicSize * camera.View().Aspect();
}
}  // namespace

Engine::Camera* GetScreen::FindCamera()
{
    const auto& cameras = Engine::Camera::Enabled();
    // The tag is tried on the whole list before any name is, so a tagged camera late in the list
    // still wins over a named one ahead of it.
    for (auto* camera : cameras)
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    for (auto* camera : cameras)
        if (camera->gameObject().Name() == "Main Camera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

float GetScreen::Left()
{
    auto* camera = FindCamera();
    return camera ? camera->gameObject().Position().x - HalfWidth(*camera) : 0.f;
}

float GetScreen::Right()
{
    auto* camera = FindCamera();
    return camera ? camera->gameObject().Position().x + HalfWidth(*camera) : 0.f;
}

float GetScreen::Bottom()
{
    auto* camera = FindCamera();
    return camera ? camera->gameObject().Position().y - camera->orthographicSize : 0.f;
}

float GetScreen::Top()
{
    auto* camera = FindCamera();
    return camera ? camera->gameObject().Position().y + camera->orthographicSize : 0.f;
}

float GetScreen::Width()
{
    auto* camera = FindCamera();
    return camera ? 2 * HalfWidth(*camera) : 0.f;
}

float GetScreen::Height()
{
    auto* camera = FindCamera();
    return camera ? 2 * camera->orthographicSize : 0.f;
}

Engine::Vec3 GetScreen::ScreenToWorldPoint(Engine::Vec3 point)
{
    auto* camera = FindCamera();
    // With no camera the input comes back unconverted, still in pixels.
    if (!camera) return point;
    Engine::Vec2 world = camera->ScreenToWorld({point.x, point.y});
    // Depth is added to the camera's own z: a camera at z = -10 and a point z of 10 give a world z
    // of 0.
    return {world.x, world.y, camera->gameObject().Position().z + point.z};
}

Engine::Vec2 GetScreen::WorldToScreenPoint(Engine::Vec3 point)
{
    auto* camera = FindCamera();
    return camera ? camera->WorldToScreen(point.xy()) : point.xy();
}

Engine::Vec3 GetScreen::MinWorld(const Engine::Camera& camera)
{
    Engine::Vec3 at = camera.gameObject().Position();
    return {at.x - HalfWidth(camera), at.y - camera.orthographicSize, at.z};
}

Engine::Vec3 GetScreen::MaxWorld(const Engine::Camera& camera)
{
    Engine::Vec3 at = camera.gameObject().Position();
    return {at.x + HalfWidth(camera), at.y + camera.orthographicSize, at.z};
}

}  // namespace Qel
