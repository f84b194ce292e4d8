/*
 * Shows a weight on the two analogue displays by a tween to a position or angle proportional to
 * it.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales1Controller.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales2Controller.h"

namespace Game {

void Scales1Controller::ShowWeight(float weight)
{
    // A weight of 14.5 ends at local x -0.145.
    if (auto* pointer = arrow.Get()) Engine::Tween::LocalMoveX(*pointer, weight * unitsPerWeight, moveSeconds);
}

float Scales2Controller::AngleFor(float weight) const
{
    // With the defaults 14.5 gives -25 * 14.5 / 5 = -72.5 degrees. A step of 0 leaves the needle
    // at 0 and avoids the division.
    return devisionStep == 0 ? 0 : devisionStepAngle * weight / devisionStep;
}

void Scales2Controller::ShowWeight(float weight)
{
    if (auto* needle = arrow.Get()) LookAtPoint(*needle, AngleFor(weight), turnSeconds);
}

void Scales2Controller::LookAtPoint(Engine::GameObject& object, float angle, float seconds)
{
    Engine::Tween::Rotate(object, {0, 0, angle}, seconds, Engine::RotateMode::FastBeyond360);
}

ENGINE_REGISTER_COMPONENT(Scales1Controller);
ENGINE_REGISTER_COMPONENT(Scales2Controller);

}  // namespace Game
