#pragma once
// The spawner of the house run: every 5 s one kind of obstacle, each kind once a cycle, with 2 s
// before each cycle; tables, pails and gowns never on the lowest lane, and the walker who shows the
// riding patient is sent straight back.

#include "Game/Scripts/Activities/Runner/ObstacleSpawner.h"

namespace Game {

class HouseObstaclesController : public ObstacleSpawner {
    ENGINE_COMPONENT(HouseObstaclesController, ObstacleSpawner)
public:
    static constexpr float firstWait = 2;
    static constexpr float spawnEvery = 5;

    static void Reflect(Engine::Schema<HouseObstaclesController>&) {}

protected:
    void Start() override;
    float CycleWait() const override { return firstWait; }
    float SpawnEvery() const override { return spawnEvery; }
    std::string_view KindName(int kind) const override;
    int LowestLane(int kind) const override;
    bool Keep(AObstacleController& obstacle) override;
};

}  // namespace Game
