/*
 * Answers hits on puddles and leaves with an effect object taken from a pool, and runs the leaves'
 * burst from its start to its return. Each obstacle keeps a reference to the effect it took last.
 */
#include "Game/Scripts/Activities/Runner/LeavesObstacleController.h"
#include "Game/Scripts/Activities/Runner/PuddleObstacleController.h"
#include "Game/Scripts/Activities/Runner/StonesObstacleController.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Runner/LeavesParticleController.h"
#include "Game/Scripts/Pool/PoolManager.h"

namespace Game {

void PuddleObstacleController::OnOnCollisionReaction(const std::string&)
{
    // With the collider off, later contacts bring no second splash until it is enabled again.
    EnableCollider(false);
    splash = Engine::Ref<Engine::GameObject>(PoolManager::GetObject(splashPool, gameObject().Position(), nullptr));
}

void LeavesObstacleController::OnOnCollisionReaction(Engine::GameObject& collided)
{
    auto at = collided.Position();
    // The burst appears one unit to the right of whatever hit the leaves, not at the leaves' own
    // position.
    particle = Engine::Ref<Engine::GameObject>(PoolManager::GetObject(burstPool, {at.x + 1, at.y, 0}, nullptr));
}

void LeavesParticleController::OnOnEnable()
{
    if (auto* burst = gameObject().GetComponent<Engine::ParticleSystem>()) {
        // A pooled burst may still hold particles from its last use, so it is emptied before it
        // plays.
        burst->Clear();
        burst->Play();
    }
    ReturnToPoolAfter(lifetime);
}

ENGINE_REGISTER_COMPONENT(PuddleObstacleController);
ENGINE_REGISTER_COMPONENT(StonesObstacleController);
ENGINE_REGISTER_COMPONENT(LeavesObstacleController);
ENGINE_REGISTER_COMPONENT(LeavesParticleController);

}  // namespace Game
