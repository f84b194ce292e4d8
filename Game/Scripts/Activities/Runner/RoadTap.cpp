/*
 * Reads one road tap per press and hands back its world point, leaving it to the caller to decide
 * what the tap means.
 */
#include "Game/Scripts/Activities/Runner/RoadTap.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/World/GameObject.h"

namespace Game {

std::optional<Engine::Vec2> RoadTap::ThisFrame()
{
    auto* camera = Engine::Camera::Main();
    // A press on the buttons reaches nothing beneath them, the road included.
    if (!camera || !Engine::Input::GetMouseButtonDown(0) || Engine::EventSystem::IsPointerOverInterface()) return {};
    auto world = camera->ScreenToWorld(Engine::Input::MousePosition());
    // Only the collider returned here is tested, so a different one found on top of the road makes
    // the tap count for nothing.
    auto* hit = Engine::Physics2D::OverlapPoint(world, 1);
    if (!hit || !hit->gameObject().CompareTag(roadTag)) return {};
    return world;
}

}  // namespace Game
