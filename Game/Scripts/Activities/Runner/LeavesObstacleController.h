#pragma once
// Leaves lying on the street: they burst up wherever the cart drives through them. They are part
// of the street and never pooled or retired.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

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
