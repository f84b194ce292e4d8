/*
 * Joins a skin button to the interface button on its object: Awake subscribes to the click, and
 * the virtual OnTap lets the derived class choose the announcement.
 */
#include "Game/Scripts/Examinations/FirstCabinet/ToySkinButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"

namespace Game {

void ToySkinButton::Reflect(Engine::Schema<ToySkinButton>& s)
{
    s.Method("OnTap", &Self::OnTap);
}

void ToySkinButton::Awake()
{
    button = GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Error("{} needs a Button beside its {}", gameObject().Path(), TypeName());
        return;
    }
    button->onClick.AddListener([this] { OnTap(); });
}

void ToySkinButton::OnDestroy()
{
    // The listener holds a bare pointer to this component and must not outlive it. The call clears
    // the button's other listeners as well.
    if (button) button->onClick.RemoveAllListeners();
}

std::shared_ptr<Engine::Sprite> ToySkinButton::PictureOf(const Engine::Ref<Engine::UI::Image>& image)
{
    return image ? image->sprite : nullptr;
}

ENGINE_REGISTER_COMPONENT(ToySkinButton);

}  // namespace Game
