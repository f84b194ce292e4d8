/*
 * Registers the street plan, a holder of references without logic of its own.
 */
#include "Game/Scripts/Activities/UrgentCall/PlanController.h"

#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlanBase.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(PlanController);

}  // namespace Game
