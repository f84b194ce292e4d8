/*
 * Turns a click on the object's Button into a sound and a class-wide tapOn event with this
 * button's pictures and colour. Awake hooks the click up and OnDestroy unhooks it.
 */
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeButtonController.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void StethoscopeButtonController::Reflect(Engine::Schema<StethoscopeButtonController>& s)
{
    s.Field("imageParts", &Self::imageParts).Field("color", &Self::color).Method("OnTap", &Self::OnTap);
}

void StethoscopeButtonController::Awake()
{
    button = GetComponent<Engine::UI::Button>();
    // The listener holds a Ref rather than a bare pointer, so a click after this component has
    // gone does nothing.
    if (auto* b = button.Get())
        b->onClick.AddListener([self = Engine::Ref<StethoscopeButtonController>(this)] {
            if (auto* item = self.Get()) item->OnTap();
        });
}

void StethoscopeButtonController::OnDestroy()
{
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

void StethoscopeButtonController::OnTap()
{
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    tapOn.Raise(imageParts, color);
}

ENGINE_REGISTER_COMPONENT(StethoscopeButtonController);

}  // namespace Game
