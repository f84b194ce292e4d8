/*
 * Ties a picture button's tap to its announcement, compiled once per concrete class, and unties it
 * when the component is destroyed.
 */
#include "Game/Scripts/State/Card/CardPictureButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Game/Scripts/State/Card/BorderButton.h"
#include "Game/Scripts/State/Card/PrintButton.h"

namespace Game {

template <class Derived>
void CardPictureButton<Derived>::Awake()
{
    button_ = gameObject().template GetComponent<Engine::UI::Button>();
    if (!button_) {
        Engine::Log::Error("{} needs a Button beside its {}", gameObject().Path(), Derived::StaticTypeName());
        return;
    }
    button_->onClick.AddListener([this] { OnTap(); });
}

template <class Derived>
void CardPictureButton<Derived>::OnDestroy()
{
    if (button_) button_->onClick.RemoveAllListeners();
}

// The bodies above are not in the header, so each concrete button needs its own instantiation
// here; a new one left out fails to link.
template class CardPictureButton<BorderButton>;
template class CardPictureButton<PrintButton>;

ENGINE_REGISTER_COMPONENT(BorderButton);
ENGINE_REGISTER_COMPONENT(PrintButton);

}  // namespace Game
