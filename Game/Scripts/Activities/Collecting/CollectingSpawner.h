#pragma once
// Drops the collecting game's items from its spawn points at random intervals, taking them from a
// pool made before the first frame.

#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Game {

class PoolObject;

class CollectingSpawner : public Engine::Component {
    ENGINE_COMPONENT(CollectingSpawner, Engine::Component)
public:
    static constexpr int poolSize = 10;

    Engine::Ref<PoolObject> itemTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> spawnPoints;
    float initialDelay = 1;
    float minDelayToSpawnItem = 0.8f;
    float maxDelayToSpawnItem = 1.6f;
    // The pool's name.
    std::string _name = "Book";

    static void Reflect(Engine::Schema<CollectingSpawner>& s);

    // No new items from now on; those falling go on.
    void Stop();
    bool IsSpawning() const { return _routine.IsRunning(); }

protected:
    void Start() override;

private:
    Engine::Routine Spawn();

    Engine::RoutineHandle _routine;
};

}  // namespace Game
