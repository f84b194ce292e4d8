/*
 * Resolves the button and its picture once on waking, then turns each click into a sound and a
 * class-wide event, so listeners need no reference to a particular button.
 */
#include "Game/Scripts/Examinations/MeasurementWeight/Scales4ButtonController.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void Scales4ButtonController::Reflect(Engine::Schema<Scales4ButtonController>& s)
{
    s.Field("sprite", &Self::sprite).Method("OnTap", &Self::OnTap);
}

void Scales4ButtonController::Awake()
{
    button = GetComponent<Engine::UI::Button>();
    // A sprite set beforehand wins; the first child's image is only the fallback, and without one
    // sprite stays null.
    if (!sprite && !gameObject().Children().empty())
        if (auto* image = gameObject().Children().front()->GetComponent<Engine::UI::Image>()) sprite = image->sprite;
    // The listener checks its Ref on each click instead of relying on a bare this.
    if (auto* b = button.Get())
        b->onClick.AddListener([self = Engine::Ref<Scales4ButtonController>(this)] {
            if (auto* item = self.Get()) item->OnTap();
        });
}

void Scales4ButtonController::OnDestroy()
{
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

void Scales4ButtonController::OnTap()
{
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    // The list has exactly one entry, null if no picture was found.
    tapOn.Raise({sprite});
}

ENGINE_REGISTER_COMPONENT(Scales4ButtonController);

}  // namespace Game
