/*
 * Plays an obstacle's idle and hit animations by the names its subclass supplies, and delays its
 * return to the pool where the kind asks for it.
 */
#include "Game/Scripts/Activities/Runner/AnimatedObstacleController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"

namespace Game {

void AnimatedObstacleController::CreationStep()
{
    skeleton = gameObject().GetComponent<Engine::SkeletonAnimation>();
}

void AnimatedObstacleController::StartStep()
{
    PlayOnce(Names().idle);
}

void AnimatedObstacleController::PlayOnce(const char* name)
{
    if (auto* s = skeleton.Get()) s->SetAnimation(0, name, false);
}

void AnimatedObstacleController::OnOnCollisionReaction(const std::string& collidedTag)
{
    // One hit per life: the collider comes back on in OnOnEnable.
    EnableCollider(false);
    if (collidedTag == "Player") PlayOnce(Names().hit);
}

void AnimatedObstacleController::Destroy()
{
    auto names = Names();
    auto* s = skeleton.Get();
    // Without a skeleton there is no idle loop to wait for, so the copy goes back at once.
    if (!s) {
        ReturnToPool();
        return;
    }
    // The tumble is cleared first so that the copy returns to its pool in the idle animation.
    s->GetState().ClearTracks();
    if (names.immediate) s->SetSlotsToSetupPose();
    s->SetAnimation(0, names.idle, true);
    if (names.immediate)
        ReturnToPool();
    else
        ReturnToPoolAfter(s->Duration(names.idle));
}

ENGINE_REGISTER_COMPONENT(AnimatedObstacleController);
ENGINE_REGISTER_COMPONENT(BoxToysObstacleController);
ENGINE_REGISTER_COMPONENT(BucketObstcaleController);
ENGINE_REGISTER_COMPONENT(SushilkaObstacleController);
ENGINE_REGISTER_COMPONENT(TableObstacleController);
ENGINE_REGISTER_COMPONENT(VedroObstacleController);
ENGINE_REGISTER_COMPONENT(KustObstaclesController);

}  // namespace Game
