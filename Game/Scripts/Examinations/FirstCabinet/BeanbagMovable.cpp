/*
 * Plays the beanbag's reactions: a touch starts a dying wobble and the rattle, and a picked skin
 * swaps the sprite and makes the bag throb. All these motions work on one game object, so a new
 * one levels the rotation that a wobble may have left. The inherited returning flag keeps touches
 * and skins from disturbing a bag on its way back.
 */
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagMovable.h"

#include <cmath>
#include <numbers>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagButtonController.h"

namespace Game {

namespace {
// Three swings either way that die down, with a full spring back.
constexpr int wobbleSwings = 3;
}  // namespace

void BeanbagMovable::OnEnable()
{
    AItemFirstCabinetController::OnEnable();
    ListenWhileEnabled(BeanbagButtonController::tapOn, &Self::OnSkin);
}

void BeanbagMovable::On_TouchStart(const Engine::Gesture& gesture)
{
    if (IsMine(gesture) && !returning) {
        // Quick touches restart the wobble from level, where two tweens at once would fight over
        // the same angle.
        Engine::Tweens::Kill(gameObject());
        gameObject().SetLocalEulerAngles({0, 0, 0});
        Engine::Tween::Float(0, 1, wobbleSeconds,
                             [this](float t) {
                                 // t runs from 0 to 1, so the sine makes three full swings while 1
                                 // - t shrinks them. At t = 1/12 the sine is 1 and the angle is 30
                                 // * 11/12 = 27.5 degrees; at t = 1 it is 0, so the bag ends
                                 // level.
                                 float swing = std::sin(t * wobbleSwings * 2 * std::numbers::pi_v<float>);
                                 gameObject().SetLocalEulerAngles({0, 0, wobbleDegrees * swing * (1 - t)});
                             })
            .SetEase(Engine::Ease::Linear)
            .SetLink(gameObject());
        if (!Qel::AudioController::IsSoundPlaying(sound, Qel::StreamGroup::FX))
            Qel::AudioController::PlaySound(sound, Qel::StreamGroup::FX);
    }
    AItemFirstCabinetController::On_TouchStart(gesture);
}

void BeanbagMovable::Action()
{
    AItemFirstCabinetController::Action();
    GrowTo(1);
}

void BeanbagMovable::BackAction()
{
    AItemFirstCabinetController::BackAction();
    // A wobble cut short would otherwise leave the bag at its last angle while it shrinks.
    gameObject().SetLocalEulerAngles({0, 0, 0});
    ShrinkAndReturn();
}

void BeanbagMovable::PunchScale()
{
    AItemFirstCabinetController::PunchScale();
    gameObject().SetLocalEulerAngles({0, 0, 0});
    Throb(1);
}

void BeanbagMovable::OnSkin(std::shared_ptr<Engine::Sprite> picture)
{
    if (returning) return;
    if (spriteRenderer) spriteRenderer->sprite = std::move(picture);
    PunchScale();
}

void BeanbagMovable::Reflect(Engine::Schema<BeanbagMovable>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer);
}

ENGINE_REGISTER_COMPONENT(BeanbagMovable);

}  // namespace Game
