/*
 * Docks the head on a zone, starts the listening bar, and later frees the head and sends it home.
 * The docked flag is set before inChar is raised, so a listener asking Docked is told true.
 */
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"

#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/Stethoscope/CircleBarStectoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/DragableStetoscopeObject.h"

namespace Game {

void MovableStethoscope::Reflect(Engine::Schema<MovableStethoscope>& s)
{
    s.Field("circleBar", &Self::circleBar);
}

void MovableStethoscope::OnStartDrag()
{
    AItemStethoscopeController::OnStartDrag();
    if (eventPosted) return;
    eventPosted = true;
    onStartMove.Raise();
}

void MovableStethoscope::OnCharacterCollision(Engine::GameObject& zone)
{
    docked = true;
    inChar.Raise();
    DockOn(zone);
    OnCharacterAction();
}

void MovableStethoscope::OnCharacterAction()
{
    if (auto* bar = circleBar.Get()) {
        bar->Show(true);
        bar->Fill();
    }
}

void MovableStethoscope::Undock()
{
    docked = false;
    // Out of the zone first: scale 1 and no turn are then the head's own, not the zone's.
    gameObject().SetParent(nullptr, true);
    gameObject().SetLocalScale({1, 1, 1});
    gameObject().SetEulerAngles({0, 0, 0});
}

void MovableStethoscope::FinishOperationWithCharacter()
{
    Undock();
    if (auto* drag = GetComponent<DragableStetoscopeObject>()) drag->SetEnabled(true);
    // MoveBack takes the trigger and canDrag away again until the head is home; the drag component
    // stays on.
    TriggerEnable(true);
    canDrag = true;
    MoveBack();
}

ENGINE_REGISTER_COMPONENT(MovableStethoscope);

}  // namespace Game
