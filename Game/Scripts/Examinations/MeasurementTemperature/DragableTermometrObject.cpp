/*
 * Follows the global drag gestures and turns those that picked this object into movement of its
 * item. A drag counts only once OnDragStart has accepted it; the later handlers rely on the flag
 * and the item reference set there. The item itself decides whether it may be moved and what a
 * release does.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/DragableTermometrObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/AItemTermometrController.h"

namespace Game {

void DragableTermometrObject::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::dragStart, &Self::OnDragStart);
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
    ListenWhileEnabled(Engine::Gestures::dragEnd, &Self::OnDragEnd);
}

bool DragableTermometrObject::Mine(const Engine::Gesture& gesture) const
{
    // Every enabled draggable hears every gesture, so each handler must first ask whether this
    // object was the one picked.
    return gesture.picked.Get() == &gameObject();
}

void DragableTermometrObject::OnDragStart(const Engine::Gesture& gesture)
{
    if (!Mine(gesture)) return;
    itemController = GetComponent<AItemTermometrController>();
    auto* item = itemController.Get();
    // An item on its way back is not taken up again until it is home.
    if (!item || !item->CanDrag()) return;
    dragging = true;
    Engine::Log::Info("BeginDrag");
    item->OnStartDrag();
}

void DragableTermometrObject::OnDrag(const Engine::Gesture& gesture)
{
    auto* item = itemController.Get();
    // Asked again on each move, because attaching to the patient withdraws the permission in the
    // middle of a drag.
    if (!dragging || !Mine(gesture) || !item || !item->CanDrag()) return;
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    auto world = camera->ScreenToWorld(gesture.position);
    // A pointer at (2, 1) in the world puts the item at (1.7, 1.3), with depth held at 0.
    gameObject().SetPosition({world.x + dragOffset.x, world.y + dragOffset.y, 0});
}

void DragableTermometrObject::OnDragEnd(const Engine::Gesture& gesture)
{
    // The end of a refused drag stops here, so it cannot send the item back to a place that drag
    // never recorded.
    if (!dragging || !Mine(gesture)) return;
    dragging = false;
    Engine::Log::Info("EndDrag!!!");
    if (auto* item = itemController.Get()) item->OnEndDrag();
}

ENGINE_REGISTER_COMPONENT(DragableTermometrObject);

}  // namespace Game
