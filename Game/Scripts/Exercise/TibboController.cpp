/*
 * Awake takes the skeleton animation from the same object, and Start loops the writing motion on
 * track 0, keeping its entry in track.
 */
#include "Game/Scripts/Exercise/TibboController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TibboController::Awake()
{
    animator = Engine::Ref<Engine::SkeletonAnimation>(GetComponent<Engine::SkeletonAnimation>());
}

void TibboController::Start()
{
    if (auto* figure = animator.Get()) track = figure->SetAnimation(0, "idle_writes", true);
}

ENGINE_REGISTER_COMPONENT(TibboController);

}  // namespace Game
