#pragma once
// The hook a rope hangs from, which the child pulls after the finger: a press stops it and holds
// it, dragging eases it toward a point left of the finger (within the rope's first length when
// limited), and letting go lets it swing on the rope. A press after the rope start has gone
// throws a new one toward the finger. Its name follows the scene files that use it.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Rigidbody2D;
}

namespace Game {

class RopeScript;

class throwhook : public Engine::Component {
    ENGINE_COMPONENT(throwhook, Engine::Component)
public:
    static void Reflect(Engine::Schema<throwhook>& s);

    static constexpr const char* DestinyName = "HookDestiny";
    // The hook is held this far left of the finger, so the finger does not hide it.
    static constexpr float FingerOffsetX = 1.5f;

    // Eases the body toward the held point by the frame's share of `speed`.
    void DoMove();
    // Lets the hook swing again.
    void SetMouseUp();
    RopeScript* CurrentRope() const { return curRopeScript.Get(); }
    Engine::GameObject* RopeStart() const { return _curHook.Get(); }
    float DefaultDistance() const { return _defaultDistance; }

    bool useLimitMaxRange = false;
    // The rope start's template; it carries a RopeScript.
    Engine::Ref<Engine::GameObject> srcHook;
    bool isFollowEnabled = false;
    float speed = 1;
    Engine::Ref<Engine::GameObject> destiny;

protected:
    void Awake() override;
    void Update() override;

private:
    void ThrowRope(Engine::Vec2 to);
    static Engine::Vec2 FingerWorld();

    Engine::Ref<RopeScript> curRopeScript;
    Engine::Ref<Engine::GameObject> _curHook;
    Engine::Ref<Engine::Rigidbody2D> body;
    float _defaultDistance = 0;
};

}  // namespace Game
