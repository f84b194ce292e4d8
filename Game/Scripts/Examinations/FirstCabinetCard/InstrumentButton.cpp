/*
 * Forwards clicks from the Button on the same object to the base class's tap handling and
 * announces indexPanel through tapOn.
 */
#include "Game/Scripts/Examinations/FirstCabinetCard/InstrumentButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Interface/Button.h"

namespace Game {

void InstrumentButton::Awake()
{
    button = GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Error("{} needs a Button beside its InstrumentButton", gameObject().Path());
        return;
    }
    button->onClick.AddListener([this] { OnTap(); });
}

void InstrumentButton::OnDestroy()
{
    if (button) button->onClick.RemoveAllListeners();
}

void InstrumentButton::OnTapAction()
{
    AbuttonFirstCabinetController::OnTapAction();
    // Set again after the base handler has run, so the button stays open to further taps.
    canTap = true;
    tapOn.Raise(indexPanel);
}

ENGINE_REGISTER_COMPONENT(InstrumentButton);

}  // namespace Game
