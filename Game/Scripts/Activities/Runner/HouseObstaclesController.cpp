/*
 * Fits the shared spawner to the house: Start sets how many kinds are drawn, and the overrides
 * turn a drawn number into a pool name, a lowest lane and a last check on the spawned copy.
 */
#include "Game/Scripts/Activities/Runner/HouseObstaclesController.h"

#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"
#include "Game/Scripts/Activities/Runner/RunnerObstacleKinds.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Pool/PoolSetup.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

void HouseObstaclesController::Start()
{
    // Without a pool set-up the count stays 0 and the spawning routine ends at its check for
    // kinds.
    if (auto* setup = PoolSetup::Instance()) poolsCount = setup->GetPoolsCount();
}

std::string_view HouseObstaclesController::KindName(int kind) const
{
    return Qel::EnumName(static_cast<RunnerHouseObstacles>(kind));
}

int HouseObstaclesController::LowestLane(int kind) const
{
    auto k = static_cast<RunnerHouseObstacles>(kind);
    // With three lanes these kinds get lane 1 or 2.
    bool upper = k == RunnerHouseObstacles::ObstacleTable || k == RunnerHouseObstacles::ObstacleVedro ||
                 k == RunnerHouseObstacles::ObstacleHalat;
    return upper ? 1 : 0;
}

bool HouseObstaclesController::Keep(AObstacleController& obstacle)
{
    auto* state = MainGameController::Instance();
    if (auto* walker = dynamic_cast<ACharObstacleController*>(&obstacle);
        walker && state && walker->GetIndex() == state->targetCharacterIndex) {
        // Sent back before false is returned, since Spawn does nothing more with the copy.
        obstacle.Destroy();
        return false;
    }
    return true;
}

ENGINE_REGISTER_COMPONENT(HouseObstaclesController);

}  // namespace Game
