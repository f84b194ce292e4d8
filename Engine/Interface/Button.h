#pragma once
// A control that does something when clicked: a press and a release on it while it is
// interactable raise onClick, which scene files bind and code listens to.

#include "Engine/Interface/Selectable.h"
#include "Engine/World/SceneEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button, Selectable)
public:
    SceneEvent<> onClick;

    static void Reflect(Schema<Button>& s) { s.Field("onClick", &Self::onClick).Method("Press", &Self::Press); }

    // Clicks the button as a pointer would (nothing when it is not interactable).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace Engine::UI
