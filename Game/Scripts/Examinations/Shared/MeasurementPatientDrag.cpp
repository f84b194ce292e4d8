/*
 * Keeps the patient's collider off from the start of a drag and turns it on again when the move
 * back completes; a drop leaves it off.
 */
#include "Game/Scripts/Examinations/Shared/MeasurementPatientDrag.h"

#include "Game/Scripts/Examinations/Shared/MeasurementPatient.h"

namespace Game {

void MeasurementPatientDrag::OnBeginDragAction()
{
    DragObjectController::OnBeginDragAction();
    if (auto* patient = Patient()) patient->EnableCollider(false);
}

void MeasurementPatientDrag::OnDropAction()
{
    DragObjectController::OnDropAction();
    auto* patient = Patient();
    // Without a patient the base's drop still counts, but nothing is raised or stood on the spot.
    if (!patient) return;
    patient->RaiseStandInPos();
    patient->StandOnMeasurementPos();
    // Measured where it stands: no second drag.
    patient->EnableCollider(false);
}

void MeasurementPatientDrag::CompleteMoveBack()
{
    DragObjectController::CompleteMoveBack();
    if (auto* patient = Patient()) patient->EnableCollider(true);
}

ENGINE_REGISTER_COMPONENT(MeasurementPatientDrag);

}  // namespace Game
