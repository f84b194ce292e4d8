/*
 * Wires an interface button to a tap that plays a click and then calls a hook, through which each
 * thermometer kind sends out its own event with the chosen skin. The base hook is empty, so a
 * plain base button only makes the sound.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/ATermometrButtonController.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void ATermometrButtonController::Reflect(Engine::Schema<ATermometrButtonController>& s)
{
    s.Field("skin", &Self::skin).Method("OnTap", &Self::OnTap);
}

void ATermometrButtonController::Awake()
{
    // The picture is taken from the first child alone, so the order of the children in the scene
    // matters.
    if (!gameObject().Children().empty()) image = gameObject().Children().front()->GetComponent<Engine::UI::Image>();
    button = GetComponent<Engine::UI::Button>();
    if (auto* b = button.Get())
        b->onClick.AddListener([self = Engine::Ref<ATermometrButtonController>(this)] {
            if (auto* item = self.Get()) item->OnTap();
        });
}

void ATermometrButtonController::OnDestroy()
{
    // Clears every listener on the button, including those added by others.
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

std::shared_ptr<Engine::Sprite> ATermometrButtonController::Skin() const
{
    if (skin) return skin;
    auto* picture = image.Get();
    // Null when there is neither a skin nor a child picture; the kinds' events then carry that
    // null.
    return picture ? picture->sprite : nullptr;
}

void ATermometrButtonController::OnTap()
{
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    PostEvenetTapOn();
}

ENGINE_REGISTER_COMPONENT(ATermometrButtonController);
ENGINE_REGISTER_COMPONENT(SimpleTermometrButton);
ENGINE_REGISTER_COMPONENT(ElectroTermometrButton);
ENGINE_REGISTER_COMPONENT(LiserTermometrButton);

}  // namespace Game
