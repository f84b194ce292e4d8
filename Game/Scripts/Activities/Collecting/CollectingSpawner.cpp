/*
 * Sets up a named pool once, then runs one endless routine that places an item at a randomly drawn
 * spawn point, waits a random time and repeats until Stop ends it.
 */
#include "Game/Scripts/Activities/Collecting/CollectingSpawner.h"

#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"

namespace Game {

void CollectingSpawner::Reflect(Engine::Schema<CollectingSpawner>& s)
{
    s.Field("itemTemplate", &Self::itemTemplate)
        .Field("spawnPoints", &Self::spawnPoints)
        .Field("initialDelay", &Self::initialDelay)
        .Field("minDelayToSpawnItem", &Self::minDelayToSpawnItem)
        .Field("maxDelayToSpawnItem", &Self::maxDelayToSpawnItem)
        .Field("_name", &Self::_name)
        .Method("Stop", &Self::Stop);
}

void CollectingSpawner::Start()
{
    // The pool comes before the routine, since Spawn asks for its items by this same name.
    PoolManager::Initialize({{_name, itemTemplate, poolSize}});
    _routine = StartRoutine(Spawn());
}

Engine::Routine CollectingSpawner::Spawn()
{
    co_await Engine::Seconds(initialDelay);
    for (;;) {
        if (!spawnPoints.empty()) {
            auto& point =
                spawnPoints[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(spawnPoints.size())))];
            if (auto* from = point.Get()) PoolManager::GetObject(_name, from->Position(), &gameObject());
        }
        // The wait stands outside the test for points, so an empty list idles here instead of
        // looping without a pause.
        co_await Engine::Seconds(Engine::Random::Range(minDelayToSpawnItem, maxDelayToSpawnItem));
    }
}

void CollectingSpawner::Stop()
{
    StopRoutine(_routine);
}

ENGINE_REGISTER_COMPONENT(CollectingSpawner);

}  // namespace Game
