/*
 * Announces this button's sprite through the class-wide tapOn when the interface button beside it
 * is tapped; MainCardController::SetPrint listens for that while the card is enabled.
 */
#include "Game/Scripts/State/Card/PrintButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/World/FieldCodec.h"

namespace Game {

void PrintButton::Reflect(Engine::Schema<PrintButton>& s)
{
    s.Field("sprite", &Self::sprite).Method("OnTap", &Self::OnTap);
}

void PrintButton::Awake()
{
    button_ = gameObject().GetComponent<Engine::UI::Button>();
    if (!button_) {
        Engine::Log::Error("{} needs a Button beside its PrintButton", gameObject().Path());
        return;
    }
    // The lambda holds a bare this, so OnDestroy has to take it off the button.
    button_->onClick.AddListener([this] { OnTap(); });
}

void PrintButton::OnDestroy()
{
    if (button_) button_->onClick.RemoveAllListeners();
}

void PrintButton::OnTap()
{
    tapOn.Raise(sprite);
}

ENGINE_REGISTER_COMPONENT(PrintButton);

}  // namespace Game
