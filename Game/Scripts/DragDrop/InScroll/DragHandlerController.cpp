/*
 * Polls the pointer button each frame and turns press, hold and release into the item's begin,
 * drag and end calls. startOnItem links the three, so a drag goes on after the pointer has left
 * this object.
 */
#include "Game/Scripts/DragDrop/InScroll/DragHandlerController.h"

#include "Engine/Input/Input.h"
#include "Game/Scripts/DragDrop/InScroll/DragHandler.h"

namespace Game {

void DragHandlerController::Reflect(Engine::Schema<DragHandlerController>& s)
{
    s.Field("draggedItem", &Self::draggedItem)
        .Field("activated", &Self::activated)
        .Method("OnSucceededClick", &Self::OnSucceededClick);
}

void DragHandlerController::Update()
{
    auto* item = draggedItem.Get();
    if (!activated || !item) return;
    bool oneFinger = Engine::Input::TouchCount() <= 1;
    if (Engine::Input::GetMouseButtonDown(0) && oneFinger && isEntered) {
        item->OnBeginDrag();
        startOnItem = true;
    } else if (Engine::Input::GetMouseButton(0) && oneFinger && startOnItem) {
        item->OnDrag();
    } else if (Engine::Input::GetMouseButtonUp(0) && startOnItem) {
        // The release is passed on whatever the finger count. ResetValues follows because
        // OnEndDrag returns early when the item never came out.
        item->OnEndDrag();
        item->ResetValues();
        startOnItem = false;
    }
}

ENGINE_REGISTER_COMPONENT(DragHandlerController);

}  // namespace Game
