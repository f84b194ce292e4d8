/*
 * Checks each left press against the colliders under the pointer and raises the shared event when
 * the first hit is its own object.
 */
#include "Game/Scripts/Exercise/TapGestureDetection.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/World/GameObject.h"

namespace Game {

namespace {
constexpr int defaultLayerMask = 1;
}

void TapGestureDetection::Update()
{
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    auto hits =
        Engine::Physics2D::OverlapPointAll(camera->ScreenToWorld(Engine::Input::MousePosition()), defaultLayerMask);
    // The empty test must come first, since front() on an empty list is undefined.
    if (!hits.empty() && &hits.front()->gameObject() == &gameObject()) correctTap.Raise();
}

ENGINE_REGISTER_COMPONENT(TapGestureDetection);

}  // namespace Game
