/*
 * Runs the endless cycle of obstacles as one routine. GenerateObstacles draws a kind not yet used
 * in this cycle and passes it to Spawn, which asks the virtual methods for name and lane, takes a
 * copy from the pool and lets Keep refuse it. The list of used kinds lives in the component, not
 * in the routine, so a stop and a new start go on with the unfinished cycle.
 */
#include "Game/Scripts/Activities/Runner/ObstacleSpawner.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"

namespace Game {

void ObstacleSpawner::OnStart()
{
    // Ends a routine already running, so a second start never leaves two loops spawning side by
    // side.
    OnStop();
    running = StartRoutine(GenerateObstacles());
}

void ObstacleSpawner::OnStop()
{
    StopRoutine(running);
    running = {};
}

Engine::Routine ObstacleSpawner::GenerateObstacles()
{
    // One loop stands for restarting the routine after each full cycle.
    for (;;) {
        if (CycleWait() > 0) {
            auto first = Engine::Seconds(CycleWait());
            co_await first;
        }
        // Must come before the inner loop: with no kinds and no cycle wait, the outer loop would
        // spin without ever suspending.
        if (poolsCount <= 0) {
            Engine::Log::Error("{}: no kinds of obstacle to spawn", Describe());
            co_return;
        }
        while (static_cast<int>(indexesUsedObstacles.size()) < poolsCount) {
            // Draws again until the number is new; this ends because the list is still shorter
            // than the count of kinds.
            do randIndex = Engine::Random::Range(0, poolsCount);
            while (std::find(indexesUsedObstacles.begin(), indexesUsedObstacles.end(), randIndex) !=
                   indexesUsedObstacles.end());
            // Marked as used before the spawn, so a failed kind isn't tried again until the next
            // cycle.
            indexesUsedObstacles.push_back(randIndex);
            Spawn(randIndex);
            auto next = Engine::Seconds(SpawnEvery());
            co_await next;
        }
        indexesUsedObstacles.clear();
    }
}

bool ObstacleSpawner::Spawn(int kind)
{
    auto name = KindName(kind);
    if (name.empty() || lineCoordinates.empty()) {
        Engine::Log::Error("{}: no kind of obstacle {} or no lanes; this turn is skipped", Describe(), kind);
        return false;
    }
    int lanes = static_cast<int>(lineCoordinates.size());
    // A lowest lane of 1 with three lanes draws 1 or 2; with a single lane it is cut to 0, so the
    // index stays valid.
    int lane = Engine::Random::Range(std::min(LowestLane(kind), lanes - 1), lanes);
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
    if (!Keep(*controller)) return false;
    AObstacleController::SetLineLayer(*obstacle, lane);
    return true;
}

ENGINE_REGISTER_COMPONENT(ObstacleSpawner);

}  // namespace Game
