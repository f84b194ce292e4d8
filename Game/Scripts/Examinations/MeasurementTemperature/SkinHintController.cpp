/*
 * Passes the sprite of a tapped thermometer button on to the outline on the patient. Each derived
 * class listens, while enabled, to the event of its own kind, and all three end in the shared
 * Show.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/SkinHintController.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/ATermometrButtonController.h"

namespace Game {

void ASkinHintController::Awake()
{
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void ASkinHintController::Show(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* renderer = spriteRenderer.Get()) renderer->sprite = std::move(sprite);
}

void SimpleHintController::OnEnable()
{
    // This event also carries an index, so it goes through OnTap, which drops the number.
    ListenWhileEnabled(SimpleTermometrButton::tapOn, &Self::OnTap);
}

void ElectroHintController::OnEnable()
{
    ListenWhileEnabled(ElectroTermometrButton::tapOn, &Self::Show);
}

void LiserHintController::OnEnable()
{
    ListenWhileEnabled(LiserTermometrButton::tapOn, &Self::Show);
}

ENGINE_REGISTER_COMPONENT(ASkinHintController);
ENGINE_REGISTER_COMPONENT(SimpleHintController);
ENGINE_REGISTER_COMPONENT(ElectroHintController);
ENGINE_REGISTER_COMPONENT(LiserHintController);

}  // namespace Game
