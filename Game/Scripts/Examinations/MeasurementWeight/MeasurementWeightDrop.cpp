/*
 * Registers the weight scene's drag and drop components with the engine; their own code lies in
 * their headers.
 */
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightCharacterDragController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPositionDropController.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(MeasurementWeightCharacterDragController);
ENGINE_REGISTER_COMPONENT(MeasurementWeightPositionDropController);

}  // namespace Game
