#pragma once
// Marks a pool's template and every copy made of it; a copy hands itself back with ReturnToPool.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class PoolObject : public Engine::Component {
    ENGINE_COMPONENT(PoolObject, Engine::Component)
public:
    static void Reflect(Engine::Schema<PoolObject>& s) { s.Method("ReturnToPool", &Self::ReturnToPool); }

    // Back under the active "MainPool" object, switched off. Nothing happens without one, or for a
    // copy at the root of its scene.
    void ReturnToPool();
};

}  // namespace Game
