/*
 * Keeps the flag that says whose turn it is and raises the shared events with the item itself;
 * ending a turn raises nothing.
 */
#include "Game/Scripts/Activities/TeaTime/ObjectInteraction.h"

namespace Game {

void ObjectInteraction::SetInteractable(bool value)
{
    canInteract = value;
    if (value) onItemInteractable.Raise(this);
}

void ObjectInteraction::OnPress()
{
    if (canInteract) onItemChosen.Raise(this);
}

ENGINE_REGISTER_COMPONENT(ObjectInteraction);

}  // namespace Game
