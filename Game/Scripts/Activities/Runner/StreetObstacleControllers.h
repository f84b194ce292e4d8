#pragma once
// The street's still obstacles. A puddle splashes once when something runs through it; stones and
// hills only stand in the way; leaves lying on the street burst up wherever the cart drives
// through them and are part of the street, never pooled.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

class PuddleObstacleController : public AObstacleController {
    ENGINE_COMPONENT(PuddleObstacleController, AObstacleController)
public:
    static constexpr const char* splashPool = "WaterSplash";
    static void Reflect(Engine::Schema<PuddleObstacleController>&) {}
    void OnOnCollisionReaction(const std::string& collidedTag) override;
    Engine::Ref<Engine::GameObject> splash;

protected:
    void OnOnEnable() override { EnableCollider(true); }
};

class StonesObstacleController : public AObstacleController {
    ENGINE_COMPONENT(StonesObstacleController, AObstacleController)
public:
    static void Reflect(Engine::Schema<StonesObstacleController>&) {}
};

class LeavesObstacleController : public AObstacleController {
    ENGINE_COMPONENT(LeavesObstacleController, AObstacleController)
public:
    static constexpr const char* burstPool = "Leaves";
    static void Reflect(Engine::Schema<LeavesObstacleController>&) {}
    using AObstacleController::OnOnCollisionReaction;
    void OnOnCollisionReaction(Engine::GameObject& collided) override;
    // A fixture of the street: it never goes to a pool.
    void Destroy() override {}
    Engine::Ref<Engine::GameObject> particle;
};

}  // namespace Game
