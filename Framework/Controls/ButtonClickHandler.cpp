#include "Framework/Controls/ButtonClickHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"

namespace Qel {

void ButtonClickHandler::Awake()
{
    button = gameObject().GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Error("{}: no Button on the object", gameObject().Path());
        return;
    }
    Engine::Ref<ButtonClickHandler> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnButtonClick();
    });
    if (center_pivot)
        if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>())
            rect->SetPivotKeepingPlace({0.5f, 0.5f});
}

}  // namespace Qel
