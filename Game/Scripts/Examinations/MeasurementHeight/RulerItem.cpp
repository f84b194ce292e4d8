/*
 * Finds the button and its picture on waking, then turns clicks into an event carrying the tapped
 * object. The scene can ask that object which sprite to hang on the wall.
 */
#include "Game/Scripts/Examinations/MeasurementHeight/RulerItem.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void RulerItem::Awake()
{
    button = GetComponent<Engine::UI::Button>();
    if (!gameObject().Children().empty()) image = gameObject().Children().front()->GetComponent<Engine::UI::Image>();
    // The listener holds a reference and looks the item up at each click, so a click after the
    // item is gone does nothing.
    if (auto* b = button.Get())
        b->onClick.AddListener([self = Engine::Ref<RulerItem>(this)] {
            if (auto* item = self.Get()) item->OnTapAction();
        });
}

void RulerItem::OnDisable()
{
    // The panel is done with once the choice is taken; the listeners are not given back.
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

void RulerItem::OnTapAction()
{
    // Checked before the sound, so a refused tap is silent too.
    if (!CanTap) return;
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    tapOn.Raise(&gameObject());
}

std::shared_ptr<Engine::Sprite> RulerItem::GetSprite() const
{
    // May be null when neither a full-size ruler nor a child picture is set.
    if (rulerSprite) return rulerSprite;
    auto* picture = image.Get();
    return picture ? picture->sprite : nullptr;
}

ENGINE_REGISTER_COMPONENT(RulerItem);

}  // namespace Game
