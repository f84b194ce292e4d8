#include "Game/Scripts/Examinations/Stethoscope/DragableStetoscopeObject.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/Stethoscope/AItemStethoscopeController.h"

namespace Game {

namespace {
Engine::Ref<Engine::GameObject> itemBeginDragged;
}

Engine::GameObject* DragableStetoscopeObject::ItemBeginDragged()
{
    return itemBeginDragged.Get();
}

void DragableStetoscopeObject::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::dragStart, &Self::OnDragStart);
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
    ListenWhileEnabled(Engine::Gestures::dragEnd, &Self::OnDragEnd);
}

void DragableStetoscopeObject::OnDisable()
{
    // Docked in mid-drag: the drag's end will not come here, and nothing is held any more.
    if (itemBeginDragged.Get() == &gameObject()) itemBeginDragged = nullptr;
    itemController = nullptr;
}

void DragableStetoscopeObject::OnDragStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject() || itemBeginDragged) return;
    auto* item = GetComponent<AItemStethoscopeController>();
    // An item on its way home is not to be caught: a remedy would take the point of the catch as
    // its new home.
    if (!item || !item->CanDrag()) return;
    itemController = item;
    itemBeginDragged = &gameObject();
    item->OnStartDrag();
}

void DragableStetoscopeObject::OnDrag(const Engine::Gesture& gesture)
{
    auto* item = itemController.Get();
    if (!item || !item->CanDrag() || itemBeginDragged.Get() != &gameObject()) return;
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    auto point = camera->ScreenToWorld(gesture.position);
    gameObject().SetPosition({point.x + dragOffset.x, point.y + dragOffset.y, 0});
}

void DragableStetoscopeObject::OnDragEnd(const Engine::Gesture&)
{
    auto* item = itemController.Get();
    if (!item || itemBeginDragged.Get() != &gameObject()) return;
    itemBeginDragged = nullptr;
    itemController = nullptr;
    item->OnEndDrag();
}

ENGINE_REGISTER_COMPONENT(DragableStetoscopeObject);

}  // namespace Game
