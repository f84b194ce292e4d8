#pragma once
// The base of on-off controls such as the sound switch: it finds the toggle on its object when
// it wakes and turns every change of its state into one call of OnValueChanged. With
// center_pivot the element's pivot moves to its centre, keeping its place.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Toggle;
}

namespace Qel {

class ToggleButton : public Engine::Component {
    ENGINE_COMPONENT(ToggleButton, Engine::Component)
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    bool center_pivot = true;

    static void Reflect(Engine::Schema<ToggleButton>& s) { s.Field("center_pivot", &Self::center_pivot); }

    // OnValueChanged runs when this changes the state.
    void SetToggle(bool value);

protected:
    virtual void OnValueChanged(bool value) = 0;
    // Derived classes that wake too call this first.
    void Awake() override;
};

}  // namespace Qel
