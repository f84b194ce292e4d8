#pragma once
// The scale's plate as a drop target: it takes the dropped patient.

#include "Game/Scripts/DragDrop/DropObjectController.h"

namespace Game {

class MeasurementWeightPositionDropController : public DropObjectController {
    ENGINE_COMPONENT(MeasurementWeightPositionDropController, DropObjectController)
protected:
    void OnDropAction(Engine::GameObject&) override { ChangeParent(); }
};

}  // namespace Game
