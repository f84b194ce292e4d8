/*
 * Announces this button's sprite through the class-wide tapOn when the interface button beside it
 * is tapped; MainCardController::SetBorder listens for that while the card is enabled.
 */
#include "Game/Scripts/State/Card/BorderButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/World/FieldCodec.h"

namespace Game {

void BorderButton::Reflect(Engine::Schema<BorderButton>& s)
{
    s.Field("sprite", &Self::sprite).Method("OnTap", &Self::OnTap);
}

void BorderButton::Awake()
{
    button_ = gameObject().GetComponent<Engine::UI::Button>();
    if (!button_) {
        Engine::Log::Error("{} needs a Button beside its BorderButton", gameObject().Path());
        return;
    }
    button_->onClick.AddListener([this] { OnTap(); });
}

void BorderButton::OnDestroy()
{
    // Clears the whole click event, so listeners added elsewhere to the same button go too.
    if (button_) button_->onClick.RemoveAllListeners();
}

void BorderButton::OnTap()
{
    tapOn.Raise(sprite);
}

ENGINE_REGISTER_COMPONENT(BorderButton);

}  // namespace Game
