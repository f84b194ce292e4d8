#pragma once
// The scene component that starts the scene's pools: one template and count per part, the
// part named after its template's object. Only the first set-up of a scene starts the registry.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class PoolObject;

class PoolSetup : public Engine::Component {
    ENGINE_COMPONENT(PoolSetup, Engine::Component)
public:
    static void Reflect(Engine::Schema<PoolSetup>& s)
    {
        s.Field("templates", &Self::templates).Field("counts", &Self::counts);
    }

    // The set-up that started the registry, or null once it is gone.
    static PoolSetup* Instance();

    void Initialize();
    int GetPoolsCount() const { return static_cast<int>(templates.size()); }

    std::vector<Engine::Ref<PoolObject>> templates;
    // Copies made up front, by part; a missing entry is 1.
    std::vector<int> counts;

protected:
    void Awake() override;
};

}  // namespace Game
