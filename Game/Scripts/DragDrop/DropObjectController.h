#pragma once
// The target of a DragObjectController: when the dragged object is released over this object's
// collider, the drop action runs with it. ChangeParent is how a target accepts the object, since
// the dragged side tells a drop from a miss by its parent.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class DropObjectController : public Engine::Component, public Engine::IDropHandler {
    ENGINE_COMPONENT(DropObjectController, Engine::Component)
public:
    void OnDrop(Engine::PointerEventData& e) override;

    // Takes the dragged object as a child, keeping its local coordinates: the dragged side
    // places it afterwards.
    void ChangeParent();

protected:
    virtual void OnDropAction(Engine::GameObject& droppedObject);
};

}  // namespace Game
