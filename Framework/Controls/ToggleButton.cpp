#include "Framework/Controls/ToggleButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"

namespace Qel {

void ToggleButton::Awake()
{
    toggle = gameObject().GetComponent<Engine::UI::Toggle>();
    if (!toggle) {
        Engine::Log::Error("{}: no Toggle on the object", gameObject().Path());
        return;
    }
    Engine::Ref<ToggleButton> self(this);
    toggle->onValueChanged.AddListener([self](bool value) {
        if (self) self->OnValueChanged(value);
    });
    if (center_pivot)
        if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>())
            rect->SetPivotKeepingPlace({0.5f, 0.5f});
}

void ToggleButton::SetToggle(bool value)
{
    if (toggle) toggle->SetIsOn(value);
}

}  // namespace Qel
