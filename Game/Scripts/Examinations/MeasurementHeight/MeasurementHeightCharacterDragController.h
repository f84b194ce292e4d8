/*
 * Connects the shared patient drag to the height scene: the dragging itself is left to the base
 * class, and this class only holds the reference to the patient and returns it.
 */
#pragma once
// Drags the height scene's patient onto the measuring spot under the wall ruler.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPatient.h"
#include "Game/Scripts/Examinations/Shared/MeasurementPatientDrag.h"

namespace Game {

class MeasurementHeightCharacterDragController : public MeasurementPatientDrag {
    ENGINE_COMPONENT(MeasurementHeightCharacterDragController, MeasurementPatientDrag)
public:
    Engine::Ref<MeasurementHeightPatient> measurementHeightPatientController;

    static void Reflect(Engine::Schema<MeasurementHeightCharacterDragController>& s)
    {
        s.Field("measurementHeightPatientController", &Self::measurementHeightPatientController);
    }

protected:
    // Gives null while the reference is empty, so callers must check it.
    MeasurementPatient* Patient() const override { return measurementHeightPatientController.Get(); }
};

}  // namespace Game
