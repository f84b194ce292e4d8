/*
 * Hands the object registered as dragged to the drop action, and does nothing when there is none.
 * The base action is empty, so a derived target accepts the object by calling ChangeParent.
 */
#include "Game/Scripts/DragDrop/DropObjectController.h"

#include "Game/Scripts/DragDrop/DragObjectController.h"

namespace Game {

void DropObjectController::OnDrop(Engine::PointerEventData&)
{
    if (auto* dragged = DragObjectController::Instance()) OnDropAction(dragged->gameObject());
}

void DropObjectController::ChangeParent()
{
    if (auto* dragged = DragObjectController::Instance()) dragged->gameObject().SetParent(&gameObject(), false);
}

void DropObjectController::OnDropAction(Engine::GameObject&) {}

ENGINE_REGISTER_COMPONENT(DropObjectController);

}  // namespace Game
