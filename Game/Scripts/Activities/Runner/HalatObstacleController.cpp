/*
 * Carries the gown between two parents. StartStep notes the cart and the gown's own parent, a hit
 * by the Player moves it under the cart after a delay, and the skeleton event halat_start moves it
 * back.
 */
#include "Game/Scripts/Activities/Runner/HalatObstacleController.h"

#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

void HalatObstacleController::StartStep()
{
    if (auto* cart = Engine::GameObject::FindWithTag("Player")) telegaParent = Engine::Ref<Engine::GameObject>(cart);
    // Taken once at the start, so later moves under the cart don't change where the gown returns
    // to.
    oldParent = Engine::Ref<Engine::GameObject>(gameObject().Parent());
    PlayOnce(Names().idle);
    Listen();
}

void HalatObstacleController::OnOnEnable()
{
    AnimatedObstacleController::OnOnEnable();
    // The first enable comes before the start step, which listens itself.
    if (oldParent || telegaParent) Listen();
}

void HalatObstacleController::Listen()
{
    if (auto* s = skeleton.Get(); s && s->Valid()) ListenWhileEnabled(s->keyEvent, &Self::OnKeyEvent);
}

void HalatObstacleController::OnKeyEvent(Engine::TrackEntry&, const Engine::SkeletonEvent& event)
{
    if (event.name == "halat_start") SetOldParent();
}

void HalatObstacleController::OnOnCollisionReaction(const std::string& collidedTag)
{
    AnimatedObstacleController::OnOnCollisionReaction(collidedTag);
    if (collidedTag != "Player") return;
    // The life at the hit is kept and compared when the call fires, so a call left over from an
    // earlier life moves nothing.
    int thisLife = Life();
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this, thisLife] {
                                         if (Life() == thisLife) SetNewParent();
                                     }},
                                    rideAfter);
}

void HalatObstacleController::SetNewParent()
{
    // When no cart was found at the start, the gown stays under its present parent.
    if (auto* cart = telegaParent.Get()) gameObject().SetParent(cart, true);
}

void HalatObstacleController::SetOldParent()
{
    if (auto* room = oldParent.Get()) gameObject().SetParent(room, true);
}

ENGINE_REGISTER_COMPONENT(HalatObstacleController);

}  // namespace Game
