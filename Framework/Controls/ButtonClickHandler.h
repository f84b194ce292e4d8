#pragma once
// The base of the framework's and the game's buttons: it finds the button on its object when it
// wakes and turns every click into one call of OnButtonClick. With center_pivot the element's
// pivot moves to its centre, keeping its place, so that a press scale grows from the middle.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Button;
}

namespace Qel {

class ButtonClickHandler : public Engine::Component {
    ENGINE_COMPONENT(ButtonClickHandler, Engine::Component)
public:
    bool center_pivot = true;
    Engine::Ref<Engine::UI::Button> button;

    static void Reflect(Engine::Schema<ButtonClickHandler>& s) { s.Field("center_pivot", &Self::center_pivot); }

protected:
    virtual void OnButtonClick() = 0;
    // Derived classes that wake too call this first.
    void Awake() override;
};

}  // namespace Qel
