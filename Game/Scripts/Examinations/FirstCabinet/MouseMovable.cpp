/*
 * Answers touches on the duck with a squeak and a bounce, and swaps its picture when a skin button
 * announces one. Growing, returning and throbbing are the base class's work; the overrides here
 * call the base step first and then add the duck's own scale.
 */
#include "Game/Scripts/Examinations/FirstCabinet/MouseMovable.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/FirstCabinet/DuckButtonController.h"

namespace Game {

namespace {
constexpr Engine::Vec3 squeezePunch{0.1f, 0.1f, 1};
constexpr float squeezeSeconds = 0.5f;
}  // namespace

void MouseMovable::OnEnable()
{
    AItemFirstCabinetController::OnEnable();
    ListenWhileEnabled(DuckButtonController::tapOn, &Self::OnSkin);
}

void MouseMovable::On_TouchStart(const Engine::Gesture& gesture)
{
    if (IsMine(gesture) && isActivated) {
        // Stopping first lets quick touches each start the squeak from its beginning.
        Qel::AudioController::StopSound(sound, Qel::StreamGroup::FX);
        Qel::AudioController::PlaySound(sound, Qel::StreamGroup::FX, 1, false);
        // A bounce cut short would leave the duck at an in-between size, so the scale is reset to
        // 0.8 before the next one starts.
        Engine::Tweens::Kill(gameObject());
        gameObject().SetLocalScale({playScale, playScale, 1});
        Engine::Tween::PunchScale(gameObject(), squeezePunch, squeezeSeconds, 2, 0.5f);
    }
    // The base gets the gesture even when it is not the duck's.
    AItemFirstCabinetController::On_TouchStart(gesture);
}

void MouseMovable::Action()
{
    AItemFirstCabinetController::Action();
    GrowTo(playScale);
}

void MouseMovable::BackAction()
{
    AItemFirstCabinetController::BackAction();
    ShrinkAndReturn();
}

void MouseMovable::PunchScale()
{
    AItemFirstCabinetController::PunchScale();
    Throb(playScale);
}

void MouseMovable::OnSkin(std::shared_ptr<Engine::Sprite> picture)
{
    // A duck on its way back keeps its look and does not throb, which would disturb the shrinking.
    if (returning) return;
    if (spriteRenderer) spriteRenderer->sprite = std::move(picture);
    PunchScale();
}

void MouseMovable::Reflect(Engine::Schema<MouseMovable>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer);
}

ENGINE_REGISTER_COMPONENT(MouseMovable);

}  // namespace Game
