#pragma once
// The spawner of the street run: an obstacle every 3 s, each of the ten street kinds once a cycle
// on any lane, and the next cycle follows without a pause. The run puts what it spawns on the
// destination plan's scrolling layer.

#include "Game/Scripts/Activities/Runner/ObstacleSpawner.h"

namespace Game {

class ObstaclesController : public ObstacleSpawner {
    ENGINE_COMPONENT(ObstaclesController, ObstacleSpawner)
public:
    static constexpr float spawnEvery = 3;

    static void Reflect(Engine::Schema<ObstaclesController>&) {}

    ObstaclesController();

protected:
    float SpawnEvery() const override { return spawnEvery; }
    std::string_view KindName(int kind) const override;
};

}  // namespace Game
