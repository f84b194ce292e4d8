/*
 * Turns the engine-wide gesture events into the dragging of one object. Every enabled instance
 * hears each gesture and keeps those that picked its own object; the start arms the drag, the
 * moves place the object and the end hands over to the item controller. A single slot shared by
 * all instances holds the object being dragged.
 */
#include "Game/Scripts/Examinations/Ravavevovo/DragableInjectionObject.h"

#include "Engine/Input/Gestures.h"
#include "Engine/World/RunStatic.h"
#include "Game/Scripts/Injection/AItemInjectionController.h"

namespace Game {

namespace {
Engine::Ref<Engine::GameObject>& Dragged()
{
    static Engine::RunStatic<Engine::Ref<Engine::GameObject>> dragged;
    return *dragged;
}
}  // namespace

Engine::GameObject* DragableInjectionObject::ItemBeginDragged()
{
    return Dragged().Get();
}

void DragableInjectionObject::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::dragStart, &Self::OnDragStart);
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
    ListenWhileEnabled(Engine::Gestures::dragEnd, &Self::OnDragEnd);
}

void DragableInjectionObject::OnDisable()
{
    // Docked in mid-drag: the drag's end will not reach this object any more.
    dragging = false;
    // The slot is cleared only if it names this object, so disabling one instrument leaves
    // another's drag alone.
    if (Dragged().Get() == &gameObject()) Dragged() = nullptr;
}

bool DragableInjectionObject::Mine(const Engine::Gesture& gesture) const
{
    return gesture.picked.Get() == &gameObject();
}

void DragableInjectionObject::OnDragStart(const Engine::Gesture& gesture)
{
    if (!Mine(gesture)) return;
    itemController = gameObject().GetComponent<AItemInjectionController>();
    if (!itemController) return;
    // A grab while the instrument slides home is refused by the instrument itself, and its
    // release still sends it home.
    dragging = true;
    Dragged() = &gameObject();
    itemController->OnStartDrag();
}

void DragableInjectionObject::OnDrag(const Engine::Gesture& gesture)
{
    // CanDrag is asked on each move, so the controller can hold the object still without ending
    // the drag.
    if (!dragging || !Mine(gesture) || !itemController || !itemController->CanDrag()) return;
    // A pointer at (1, 2) puts the object at (0.7, 2.3), with z always 0.
    Engine::Vec3 at{gesture.worldPosition.x + dragOffset.x, gesture.worldPosition.y + dragOffset.y, 0};
    gameObject().SetPosition(at);
}

void DragableInjectionObject::OnDragEnd(const Engine::Gesture& gesture)
{
    if (!dragging || !Mine(gesture)) return;
    // The drag state is cleared before the controller is told, so ItemBeginDragged already gives
    // null inside OnEndDrag.
    dragging = false;
    Dragged() = nullptr;
    if (itemController) itemController->OnEndDrag();
}

ENGINE_REGISTER_COMPONENT(DragableInjectionObject);

}  // namespace Game
