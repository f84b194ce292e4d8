/*
 * Registers three drag and drop components of the height scene together and holds the code of the
 * one that switches a collider on and off.
 */
#include "Engine/Physics/Collider2D.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightCharacterDragController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightDropPositionController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPositionDropController.h"

namespace Game {

void MeasurementHeightDropPositionController::Reflect(Engine::Schema<MeasurementHeightDropPositionController>& s)
{
    s.Field("coll", &Self::coll);
}

void MeasurementHeightDropPositionController::EnableCollider(bool enable)
{
    // With no collider behind the reference the call does nothing, so callers need not check it
    // first.
    if (auto* c = coll.Get()) c->SetEnabled(enable);
}

ENGINE_REGISTER_COMPONENT(MeasurementHeightCharacterDragController);
ENGINE_REGISTER_COMPONENT(MeasurementHeightPositionDropController);
ENGINE_REGISTER_COMPONENT(MeasurementHeightDropPositionController);

}  // namespace Game
