/*
 * Start records the rest pose that ResetRotation later tweens back to, while Rotate moves on from
 * the present angle.
 */
#include "Game/Scripts/Exercise/LegController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"

namespace Game {

void LegController::Start()
{
    startRotation = gameObject().EulerAngles();
}

void LegController::Rotate(float value)
{
    auto& leg = gameObject();
    auto angles = leg.EulerAngles();
    // The angles were read before this kill, so the new target counts from where the leg stood in
    // mid-turn.
    Engine::Tweens::Kill(leg, true);
    Engine::Tween::Rotate(leg, {angles.x, angles.y, angles.z - rotationSpeed * value}, turnSeconds);
}

void LegController::ResetRotation()
{
    auto& leg = gameObject();
    Engine::Tweens::Kill(leg);
    Engine::Tween::Rotate(leg, startRotation, resetSeconds);
}

void LegController::Disable()
{
    gameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(LegController);

}  // namespace Game
