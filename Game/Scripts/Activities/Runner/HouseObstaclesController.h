#pragma once
// The spawner of the house run: every 5 s one kind of obstacle, each kind once a cycle in random
// order, on a random lane at the right of the screen; tables, pails and gowns never on the lowest
// lane, and the walker who shows the riding patient is sent straight back. A kind without a pool
// is logged and skipped, and spawning goes on.

#include <string_view>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Game {

class HouseObstaclesController : public Engine::Component {
    ENGINE_COMPONENT(HouseObstaclesController, Engine::Component)
public:
    static constexpr float firstWait = 2;
    static constexpr float spawnEvery = 5;
    // Obstacles appear this far right of the screen's right edge.
    static constexpr float spawnBeyondRight = 5;

    static void Reflect(Engine::Schema<HouseObstaclesController>& s)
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

protected:
    void Start() override;

private:
    // Takes one obstacle of that kind; false when nothing was shown this turn.
    bool Spawn(int kind);
    Engine::RoutineHandle running;
};

}  // namespace Game
