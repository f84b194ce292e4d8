/*
 * Ties the shared patient drag to this scene: the base class asks Patient() for the figure, and
 * the answer is the one held in the reflected reference.
 */
#pragma once
// Drags the weight scene's patient onto the scale.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPatient.h"
#include "Game/Scripts/Examinations/Shared/MeasurementPatientDrag.h"

namespace Game {

class MeasurementWeightCharacterDragController : public MeasurementPatientDrag {
    ENGINE_COMPONENT(MeasurementWeightCharacterDragController, MeasurementPatientDrag)
public:
    Engine::Ref<MeasurementWeightPatient> measurementWeighttPatientController;

    static void Reflect(Engine::Schema<MeasurementWeightCharacterDragController>& s)
    {
        s.Field("measurementWeighttPatientController", &Self::measurementWeighttPatientController);
    }

protected:
    // The reference may be empty, and the base class then gets null.
    MeasurementPatient* Patient() const override { return measurementWeighttPatientController.Get(); }
};

}  // namespace Game
