/*
 * Gives a draggable item a drawing order for the tray and one for the hand, and the steps of being
 * eaten. OnCharacterCollision docks it at the mouth; OnCharacterAction comes later, switches it
 * off and raises the shared operationPillFinished.
 */
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscopePill.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void MovableStethoscopePill::Reflect(Engine::Schema<MovableStethoscopePill>& s)
{
    s.Field("_spriteRenderer", &Self::_spriteRenderer)
        .Field("type", &Self::type)
        .Field("_defaultSortingOrder", &Self::_defaultSortingOrder)
        .Field("_draggingSortingOrder", &Self::_draggingSortingOrder);
}

void MovableStethoscopePill::Awake()
{
    SetOrder(_defaultSortingOrder);
}

void MovableStethoscopePill::SetOrder(int order)
{
    if (auto* renderer = _spriteRenderer.Get()) renderer->sortingOrder = order;
}

void MovableStethoscopePill::OnStartDrag()
{
    AItemStethoscopeController::OnStartDrag();
    // A dropped remedy returns to where this drag began: the tray slides, and the remedy with it.
    finalPosition = gameObject().Position();
    SetOrder(_draggingSortingOrder);
}

void MovableStethoscopePill::OnEndDrag()
{
    // The base has started the slide home by the time the order drops, so the remedy glides back
    // at its tray order.
    AItemStethoscopeController::OnEndDrag();
    SetOrder(_defaultSortingOrder);
}

void MovableStethoscopePill::OnCharacterCollision(Engine::GameObject& hint)
{
    // Raised before the docking, while the remedy still has its old parent.
    inChar.Raise();
    DockOn(hint);
}

void MovableStethoscopePill::OnCharacterAction()
{
    gameObject().SetActive(false);
    PostEventOperationPillFinished();
}

ENGINE_REGISTER_COMPONENT(MovableStethoscopePill);

}  // namespace Game
