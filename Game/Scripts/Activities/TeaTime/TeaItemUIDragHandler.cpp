/*
 * Shows the panel's copy while an ingredient is held and, on release, looks for a drop target
 * under the pointer. The base class's step runs first at both ends of the drag.
 */
#include "Game/Scripts/Activities/TeaTime/TeaItemUIDragHandler.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/TeaTime/TeaItemUIController.h"
#include "Game/Scripts/Activities/TeaTime/TeaPotDropHandler.h"

namespace Game {

void TeaItemUIDragHandler::Reflect(Engine::Schema<TeaItemUIDragHandler>& s)
{
    s.Field("imageClone", &Self::imageClone);
}

void TeaItemUIDragHandler::OnBeginDrag()
{
    Base::OnBeginDrag();
    if (auto* clone = imageClone.Get()) clone->SetActive(true);
}

void TeaItemUIDragHandler::OnEndDrag()
{
    Base::OnEndDrag();
    if (auto* clone = imageClone.Get()) clone->SetActive(false);
    CheckHit();
}

void TeaItemUIDragHandler::CheckHit()
{
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    // The pointer is in screen coordinates and the colliders are in the world, so the point is
    // converted first.
    auto point = camera->ScreenToWorld(Engine::Input::MousePosition());
    for (auto* collider : Engine::Physics2D::OverlapPointAll(point)) {
        auto* target = collider->gameObject().GetComponent<TeaPotDropHandler>();
        // Other colliders may overlap the teapot, so the search goes on past those without a drop
        // handler.
        if (!target) continue;
        if (auto* item = gameObject().GetComponent<TeaItemUIController>()) target->OnDrop(*item);
        // Stops at the first target, so overlapping targets don't each get the same ingredient.
        return;
    }
}

ENGINE_REGISTER_COMPONENT(TeaItemUIDragHandler);

}  // namespace Game
