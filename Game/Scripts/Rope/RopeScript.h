#pragma once
// The flying start of a thrown rope: it travels to its destiny at a fixed pace a frame, laying a
// node (a copy of the node template, pinned to the one before) each time the hook is one node's
// length farther off, and on arrival pins the last node to the hook's body, once.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Rigidbody2D;
}

namespace Game {

class throwhook;

class RopeScript : public Engine::Component {
    ENGINE_COMPONENT(RopeScript, Engine::Component)
public:
    static void Reflect(Engine::Schema<RopeScript>& s);

    // Arrived when closer than this, squared.
    static constexpr float ArrivedSqr = 1e-10f;

    // Raised with the rope and its new node.
    Engine::Event<RopeScript*, Engine::GameObject*> OnNodeCreated;

    // Lays one node toward the hook and pins the previous last node to it.
    void CreateNode();
    bool Attached() const { return done; }

    bool setImmediate = false;
    Engine::Vec2 destiny;
    // World units a frame: the pace does not follow the frame time.
    float speed = 1;
    float distance = 2;
    // A body with a hinge joint.
    Engine::Ref<Engine::GameObject> nodeTemplate;
    Engine::Ref<throwhook> throwHook;
    Engine::Ref<Engine::GameObject> lastNode;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::GameObject* Hook() const;

    Engine::Ref<Engine::Rigidbody2D> body;
    bool done = false;
};

}  // namespace Game
