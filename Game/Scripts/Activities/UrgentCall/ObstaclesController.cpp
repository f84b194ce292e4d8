/*
 * Fits the shared spawner to the street's obstacles: the UrgentCallObstacles enum gives both the
 * number of pools and the name of each kind.
 */
#include "Game/Scripts/Activities/UrgentCall/ObstaclesController.h"

#include "Game/Scripts/Activities/Runner/RunnerObstacleKinds.h"

namespace Game {

ObstaclesController::ObstaclesController()
{
    poolsCount = static_cast<int>(Qel::EnumMembers<UrgentCallObstacles>::list.size());
}

std::string_view ObstaclesController::KindName(int kind) const
{
    return Qel::EnumName(static_cast<UrgentCallObstacles>(kind));
}

ENGINE_REGISTER_COMPONENT(ObstaclesController);

}  // namespace Game
