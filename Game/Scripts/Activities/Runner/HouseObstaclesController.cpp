#include "Game/Scripts/Activities/Runner/HouseObstaclesController.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"
#include "Game/Scripts/Activities/Runner/RunnerObstacleKinds.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Pool/PoolSetup.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

void HouseObstaclesController::Start()
{
    if (auto* setup = PoolSetup::Instance()) poolsCount = setup->GetPoolsCount();
}

void HouseObstaclesController::OnStart()
{
    OnStop();
    running = StartRoutine(GenerateObstacles());
}

void HouseObstaclesController::OnStop()
{
    StopRoutine(running);
    running = {};
}

Engine::Routine HouseObstaclesController::GenerateObstacles()
{
    // One loop stands for restarting the routine after each full cycle.
    for (;;) {
        auto first = Engine::Seconds(firstWait);
        co_await first;
        while (static_cast<int>(indexesUsedObstacles.size()) < poolsCount) {
            do randIndex = Engine::Random::Range(0, poolsCount);
            while (std::find(indexesUsedObstacles.begin(), indexesUsedObstacles.end(), randIndex) !=
                   indexesUsedObstacles.end());
            indexesUsedObstacles.push_back(randIndex);
            Spawn(randIndex);
            auto next = Engine::Seconds(spawnEvery);
            co_await next;
        }
        indexesUsedObstacles.clear();
    }
}

bool HouseObstaclesController::Spawn(int kind)
{
    auto name = Qel::EnumName(static_cast<RunnerHouseObstacles>(kind));
    if (name.empty() || lineCoordinates.empty()) {
        Engine::Log::Error("{}: no kind of obstacle {} or no lanes; this turn is skipped", Describe(), kind);
        return false;
    }
    auto k = static_cast<RunnerHouseObstacles>(kind);
    bool upper = k == RunnerHouseObstacles::ObstacleTable || k == RunnerHouseObstacles::ObstacleVedro ||
                 k == RunnerHouseObstacles::ObstacleHalat;
    int lanes = static_cast<int>(lineCoordinates.size());
    int lane = Engine::Random::Range(std::min(upper ? 1 : 0, lanes - 1), lanes);
    Engine::Vec3 at{RunnerScreen::Right() + spawnBeyondRight, lineCoordinates[static_cast<std::size_t>(lane)], 0};
    auto* obstacle = PoolManager::GetObject(name, at, obstaclesParent.Get());
    targetObstacle = Engine::Ref<Engine::GameObject>(obstacle);
    if (!obstacle) {
        Engine::Log::Error("{}: no pool named {}; this turn is skipped", Describe(), name);
        return false;
    }
    auto* controller = obstacle->GetComponent<AObstacleController>();
    if (!controller) {
        Engine::Log::Error("{}: {} has no obstacle component; it goes back", Describe(), name);
        if (auto* pooled = obstacle->GetComponent<PoolObject>()) pooled->ReturnToPool();
        return false;
    }
    auto* state = MainGameController::Instance();
    if (auto* walker = dynamic_cast<ACharObstacleController*>(controller);
        walker && state && walker->GetIndex() == state->targetCharacterIndex) {
        controller->Destroy();
        return false;
    }
    AObstacleController::SetLineLayer(*obstacle, lane);
    return true;
}

ENGINE_REGISTER_COMPONENT(HouseObstaclesController);

}  // namespace Game
