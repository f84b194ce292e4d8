#pragma once
// A body that follows a target: eased toward it each frame, or, with followImmediate, held
// exactly on it once it has come within reach.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Rigidbody2D;
}

namespace Game {

class HookFollow : public Engine::Component {
    ENGINE_COMPONENT(HookFollow, Engine::Component)
public:
    static void Reflect(Engine::Schema<HookFollow>& s)
    {
        s.Field("target", &Self::target).Field("speed", &Self::speed).Field("followImmediate", &Self::followImmediate);
    }
    // Closer than this, an immediate follower holds on to its target.
    static constexpr float ReachDistance = 0.5f;

    void SetTarget(Engine::GameObject* value) { target = value; }
    bool InRange() const { return inRange; }

    Engine::Ref<Engine::GameObject> target;
    float speed = 4;
    bool followImmediate = false;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Rigidbody2D> curRigid;
    bool inRange = false;
};

}  // namespace Game
