#pragma once
// What the two runs' spawners share: a cycle in which every kind of obstacle comes once, in random
// order, on a random lane at the right of the screen, one every few seconds, after which a new
// cycle begins. A kind without a pool or without an obstacle component is logged and its turn
// skipped, so a run always goes on. The spawners differ in their pauses, their kinds and where a
// kind may stand.

#include <string_view>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Game {

class AObstacleController;

class ObstacleSpawner : public Engine::Component {
    ENGINE_COMPONENT(ObstacleSpawner, Engine::Component)
public:
    // Obstacles appear this far right of the screen's right edge.
    static constexpr float spawnBeyondRight = 5;

    static void Reflect(Engine::Schema<ObstacleSpawner>& s)
    {
        s.Field("lineCoordinates", &Self::lineCoordinates)
            .Field("obstaclesParent", &Self::obstaclesParent)
            .Method("OnStart", &Self::OnStart)
            .Method("OnStop", &Self::OnStop);
    }

    std::vector<float> lineCoordinates;
    Engine::Ref<Engine::GameObject> obstaclesParent;
    int poolsCount = 0;
    std::vector<int> indexesUsedObstacles;
    int randIndex = 0;
    Engine::Ref<Engine::GameObject> targetObstacle;

    Engine::Routine GenerateObstacles();
    void OnStart();
    void OnStop();
    void SetObstaclesParent(Engine::GameObject* parent) { obstaclesParent = Engine::Ref<Engine::GameObject>(parent); }
    bool Running() const { return running.IsRunning(); }

protected:
    // Seconds before the first obstacle of each cycle, and between two obstacles.
    virtual float CycleWait() const { return 0; }
    virtual float SpawnEvery() const { return 3; }
    // The pool's name of a kind; empty for a number that names no kind.
    virtual std::string_view KindName(int kind) const
    {
        (void)kind;
        return {};
    }
    // The lowest lane this kind may take.
    virtual int LowestLane(int kind) const
    {
        (void)kind;
        return 0;
    }
    // False when the spawned copy is not wanted after all (it has been sent back).
    virtual bool Keep(AObstacleController& obstacle)
    {
        (void)obstacle;
        return true;
    }

private:
    // Takes one obstacle of that kind; false when nothing was shown this turn.
    bool Spawn(int kind);
    Engine::RoutineHandle running;
};

}  // namespace Game
