/*
 * Moves the item by one glide routine at a time. A press starts the glide to the finger, and only
 * when it arrives does the item register itself in draggedItem; from then on Update pins it to the
 * finger. A release or MoveToTarget goes through EndDrag, which stops the running glide and
 * empties draggedItem before the next glide starts. isDragged covers the time from press to
 * release, so it is already true while the first glide is still under way.
 */
#include "Game/Scripts/DragDrop/DragNDrop2D.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<DragNDrop2D>> draggedItem;

Engine::GameObject& MarkerAt(const std::string& name, Engine::Vec3 position)
{
    auto& marker = Engine::GameObject::Create(name);
    marker.SetPosition(position);
    return marker;
}
}  // namespace

DragNDrop2D* DragNDrop2D::DraggedItem()
{
    return draggedItem->Get();
}

void DragNDrop2D::Awake()
{
    if (!m_Camera) m_Camera = Engine::Camera::Main();
    auto& self = gameObject();
    // An item with no marker of its own gets one at the place where it wakes. The marker is a
    // separate object that does not ride along with the item, so it still names that place after a
    // drag.
    if (!DefaultPosition) DefaultPosition = MarkerAt(self.Name() + " Default Position", self.Position());
    if (!TargetPosition) TargetPosition = MarkerAt(self.Name() + " Target Position", self.Position());
}

void DragNDrop2D::OnPointerDown(Engine::PointerEventData&)
{
    if (!m_Interactable || DraggedItem()) return;
    isDragged = true;
    OnBeginDrag.Invoke(this);
    OnBeginDragStatic.Raise(this);
    StartMovement(Movements::ToTouch);
}

void DragNDrop2D::OnPointerUp(Engine::PointerEventData&)
{
    // Nothing to release if the press was refused, or if EndDrag or MoveToTarget has already ended
    // the drag.
    if (!isDragged) return;
    EndDrag();
    // With the return switched off the item stays where it was let go and OnEndDrag is not raised,
    // since the end of the glide home is what raises it.
    if (m_BackToDefaultPosition) StartMovement(Movements::ToDefault);
    OnPointerUpEvent.Invoke(this);
    OnPointerUpStatic.Raise(this);
}

void DragNDrop2D::MoveToTarget()
{
    EndDrag();
    StartMovement(Movements::ToTarget);
}

void DragNDrop2D::EndDrag()
{
    isDragged = false;
    StopMovementRoutine();
    draggedItem->Reset();
}

void DragNDrop2D::StopMovementRoutine()
{
    if (m_MovementRoutine) StopRoutine(m_MovementRoutine);
    m_MovementRoutine = {};
}

void DragNDrop2D::StartMovement(Movements movement)
{
    // Two glides running together would both write the position, so the old one goes first.
    StopMovementRoutine();
    m_MovementRoutine = StartRoutine(Movement(movement));
}

void DragNDrop2D::Update()
{
    // isDragged alone is not enough: it is true during the glide to the finger, and setting the
    // position here would jump past the easing.
    if (DraggedItem() != this || !isDragged) return;
    gameObject().SetPosition(FingerGoal());
}

void DragNDrop2D::OnDisable()
{
    StopMovementRoutine();
    // A switched-off or destroyed item can never be released, and would refuse every other
    // item's press for the rest of the scene.
    if (DraggedItem() == this) draggedItem->Reset();
}

Engine::Vec3 DragNDrop2D::FingerGoal() const
{
    auto screen = Engine::Input::MousePosition();
    auto* camera = m_Camera.Get() ? m_Camera.Get() : Engine::Camera::Main();
    Engine::Vec2 world = camera ? camera->ScreenToWorld(screen) : Engine::Screen::ScreenToWorld(screen);
    // A finger at (2, 3) with Offset (0, 0.5) gives (2, 3.5); the item keeps its own depth.
    return {world.x + Offset.x, world.y + Offset.y, gameObject().Position().z};
}

Engine::Routine DragNDrop2D::Movement(Movements movement)
{
    auto& self = gameObject();
    float t = 0;
    Engine::Vec3 from = self.Position();
    Engine::Vec3 target = TargetPosition ? TargetPosition->Position() : from;
    // The finger and the home marker are read again each frame, so the glide follows them if they
    // move; the target's position is taken once, above.
    while (t < 1) {
        // With duration 0.5 and frames of 0.1 s, t runs 0.2, 0.4 and on to 1. A duration of zero
        // or less goes straight to 1, so nothing is divided by zero.
        t = duration > 0 ? t + Engine::Time::DeltaTime() / duration : 1;
        float a = std::clamp(Engine::Eases::Evaluate(curve, std::min(t, 1.f)), 0.f, 1.f);
        Engine::Vec3 goal = target;
        if (movement == Movements::ToTouch)
            goal = FingerGoal();
        else if (movement == Movements::ToDefault)
            goal = DefaultPosition ? DefaultPosition->Position() : from;
        self.SetPosition(from + (goal - from) * a);
        co_await Engine::NextFrame();
    }
    // Cleared before the events: a listener that starts another glide stores its handle here, and
    // clearing afterwards would lose it.
    m_MovementRoutine = {};
    switch (movement) {
    case Movements::ToTouch: *draggedItem = Engine::Ref<DragNDrop2D>(this); break;
    case Movements::ToDefault:
        OnEndDrag.Invoke(this);
        OnEndDragStatic.Raise(this);
        break;
    case Movements::ToTarget: OnMovementToTargetComplete.Invoke(this); break;
    }
}

void DragNDrop2D::Reflect(Engine::Schema<DragNDrop2D>& s)
{
    s.Field("m_Camera", &Self::m_Camera)
        .Field("m_Interactable", &Self::m_Interactable)
        .Field("m_BackToDefaultPosition", &Self::m_BackToDefaultPosition)
        .Field("Offset", &Self::Offset)
        .Field("DefaultPosition", &Self::DefaultPosition)
        .Field("TargetPosition", &Self::TargetPosition)
        .Field("duration", &Self::duration)
        .Method("MoveToTarget", &Self::MoveToTarget)
        .Method("EndDrag", &Self::EndDrag);
}

ENGINE_REGISTER_COMPONENT(DragNDrop2D);

}  // namespace Game
