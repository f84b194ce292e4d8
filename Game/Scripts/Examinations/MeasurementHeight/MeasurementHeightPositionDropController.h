#pragma once
// The measuring spot under the wall ruler as a drop target: it takes the dropped patient.

#include "Game/Scripts/DragDrop/DropObjectController.h"

namespace Game {

class MeasurementHeightPositionDropController : public DropObjectController {
    ENGINE_COMPONENT(MeasurementHeightPositionDropController, DropObjectController)
protected:
    void OnDropAction(Engine::GameObject&) override { ChangeParent(); }
};

}  // namespace Game
