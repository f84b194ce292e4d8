/*
 * Connects a drop target to the static drag events of ItemDragHandler while it is enabled.
 */
#include "Game/Scripts/DragDrop/InScroll/ItemDropHandler.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/DragDrop/InScroll/ItemDragHandler.h"

namespace Game {

void ItemDropHandler::Awake()
{
    coll = gameObject().GetComponent<Engine::Collider2D>();
}

void ItemDropHandler::OnEnable()
{
    // The handlers are virtual, so a derived class's override is what gets called, with the item's
    // index.
    ListenWhileEnabled(ItemDragHandler::startDrag, &Self::OnDragItemStarted);
    ListenWhileEnabled(ItemDragHandler::endtDrag, &Self::OnDragItemEnd);
}

ENGINE_REGISTER_COMPONENT(ItemDropHandler);

}  // namespace Game
