#pragma once
// The drag of a measuring scene's patient onto its spot: the patient cannot be picked again while
// it is moving, and once dropped it stands on the spot, announces it and stays there.

#include "Game/Scripts/DragDrop/DragObjectController.h"

namespace Game {

class MeasurementPatient;

class MeasurementPatientDrag : public DragObjectController {
    ENGINE_COMPONENT(MeasurementPatientDrag, DragObjectController)
protected:
    // The patient this drag moves; each scene's drag names its own field.
    virtual MeasurementPatient* Patient() const = 0;

    void OnBeginDragAction() override;
    void OnDropAction() override;
    void CompleteMoveBack() override;
};

}  // namespace Game
