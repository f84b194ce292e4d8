#pragma once
// One pool: the copies of one template, in order of creation. A copy is free while it is not
// active in the hierarchy. When every copy is in use the pool grows by one copy of its template,
// so a pool that starts empty works as well.

#include <vector>

#include "Engine/World/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PoolObject;

class ObjectPooling {
public:
    void Initialize(int count, PoolObject& sample, Engine::GameObject* parent);
    // A new switched-off copy of the sample under `parent`, named as the sample.
    PoolObject* AddObject(PoolObject& sample, Engine::GameObject* parent);
    // The first free copy; a new one when none is free. Null only when the template is gone.
    PoolObject* GetObject();

    const std::vector<Engine::Ref<PoolObject>>& Objects() const { return objects; }

private:
    std::vector<Engine::Ref<PoolObject>> objects;
    Engine::Ref<PoolObject> sample;
    Engine::Ref<Engine::GameObject> objectsParent;
};

}  // namespace Game
