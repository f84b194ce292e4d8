#pragma once
// The registry of named pools of the current scene: scenes that spawn many short-lived objects
// take a copy by name and hand it back instead of creating and destroying one. Copies live
// under the scene object "Pool" (tag "MainPool") and die with their scene.
//
//     PoolManager::Initialize({{"Book", bookTemplate, 10}});
//     auto* book = PoolManager::GetObject("Book", spawnPoint, nullptr);
//     ...
//     book->GetComponent<PoolObject>()->ReturnToPool();

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ObjectPooling;
class PoolObject;

class PoolManager {
public:
    static constexpr const char* PoolTag = "MainPool";

    struct PoolPart {
        std::string name;
        Engine::Ref<PoolObject> poolTemplate;
        int count = 1;
        // Made by Initialize; empty for a part without a template.
        std::shared_ptr<ObjectPooling> ferula;
    };

    // Starts a new registry with these parts, making each part's copies up front.
    static void Initialize(std::vector<PoolPart> newPools);
    // A free copy of the first part of that name, at `position`, under `parent` (or "Pool"),
    // switched on; null before any registry or for an unknown name.
    static Engine::GameObject* GetObject(std::string_view name, Engine::Vec3 position, Engine::GameObject* parent);

    static const std::vector<PoolPart>& Pools();
    static Engine::GameObject* ObjectsParent();
};

}  // namespace Game
