#pragma once
// The base of everything the cart runs throw at the cart: a pooled object that travels left, hears
// what touched it and retires to its pool once it has left the screen. A copy retires once a life:
// a return scheduled in one life never takes back the copy when the pool has handed it out again.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class AObstacleController : public Engine::Component {
    ENGINE_COMPONENT(AObstacleController, Engine::Component)
public:
    // An obstacle retires this far past the screen's left edge.
    static constexpr float retireMargin = 2;

    static void Reflect(Engine::Schema<AObstacleController>&) {}

    // Something touched the obstacle: the cart tells its own tag ("Player"), a wall trigger "Wall".
    virtual void OnOnCollisionReaction(const std::string& collidedTag) { (void)collidedTag; }
    // The street cart tells the object itself while it stays inside leaves.
    virtual void OnOnCollisionReaction(Engine::GameObject& collided) { (void)collided; }
    // Retire: the base hands the copy back to its pool at once.
    virtual void Destroy();

    void EnableCollider(bool enable);
    // Puts the object and all below it on the sorting layer of that lane.
    static void SetLineLayer(Engine::GameObject& target, int lane);

    bool Retired() const { return retired; }
    // Counts the lives of a pooled copy; a call scheduled in one life checks it before acting.
    int Life() const { return life; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    virtual void StartStep() {}
    virtual void CreationStep() {}
    virtual void OnOnEnable() {}
    virtual void OnOnDisable() {}
    virtual void OnOnDestroy() {}

    // Back to the pool after `seconds` of game time, unless the copy has been reused meanwhile.
    void ReturnToPoolAfter(float seconds);
    void ReturnToPool();

    Engine::Ref<Engine::Collider2D> collider;

private:
    bool retired = false;
    int life = 0;
};

}  // namespace Game
