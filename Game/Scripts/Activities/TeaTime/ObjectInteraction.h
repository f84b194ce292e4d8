#pragma once
// The base of the tea table's things that a child taps (the kettle, the tea box, the sugar, the cup
// and the teapot): each takes a press only while it is its turn, and tells the scene when it
// becomes its turn and when it was chosen, so that the hint follows the story.

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"

namespace Game {

class ObjectInteraction : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_COMPONENT(ObjectInteraction, Engine::Component)
public:
    static inline Engine::Event<ObjectInteraction*> onItemInteractable;
    static inline Engine::Event<ObjectInteraction*> onItemChosen;

    // Where the tap hint points, from the object's origin (a thing drawn about its foot wants it higher).
    Engine::Vec3 hintOffset;

    static void Reflect(Engine::Schema<ObjectInteraction>& s)
    {
        s.Field("hintOffset", &Self::hintOffset).Method("OnPress", &Self::OnPress);
    }

    bool CanInteract() const { return canInteract; }
    virtual void SetInteractable(bool value);
    void OnPointerDown(Engine::PointerEventData&) override { OnPress(); }
    // What a press does; raises `onItemChosen` while it is this thing's turn.
    virtual void OnPress();

private:
    bool canInteract = false;
};

}  // namespace Game
