/*
 * Fills in the animation steps of Hollin and the postman, and moves the postman's box out of its
 * holder's hierarchy and back. The box is freed by a key event in the walking animation, not by a
 * timer, so it follows the animation's own pace. When the postman's life ends, his destroy step
 * puts the box back and hides it for the next one.
 */
#include "Game/Scripts/Activities/Runner/WalkerObstacleControllers.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/Runner/HollinObstacleController.h"
#include "Game/Scripts/Activities/Runner/PostBoxController.h"
#include "Game/Scripts/Activities/Runner/PostmanObstacleController.h"

namespace Game {

void HollinObstacleController::ExtentionBounceAnimation()
{
    SayBounceLine();
    Play("crashes_into_barrier", false);
}

void HollinObstacleController::ExtentionIdleAnimation()
{
    Play("stand_up", false);
    // Without an animator the wait is zero and the walk is asked for with no pause.
    float up = animator ? animator->Duration("stand_up") : 0;
    // The number is kept so that a call left over from one life does nothing in the next: if
    // Life() has changed by the time "stand_up" ends, the walk isn't started.
    int thisLife = Life();
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this, thisLife] {
                                         if (Life() == thisLife) Play("walk", true);
                                     }},
                                    up);
}

void PostmanObstacleController::ExtentionEnableActions()
{
    auto* a = animator.Get();
    // Without a valid skeleton there is no animation to play and no event to listen to, so the box
    // stays as it is.
    if (!a || !a->Valid()) return;
    Play("walk_box", true);
    ListenWhileEnabled(a->keyEvent, &Self::OnKeyEvent);
}

void PostmanObstacleController::OnKeyEvent(Engine::TrackEntry&, const Engine::SkeletonEvent& event)
{
    if (event.name != "box") return;
    if (auto* parcel = box.Get()) {
        parcel->gameObject().SetActive(true);
        parcel->Disconnect();
    }
}

void PostmanObstacleController::ExtentionDestroyActions()
{
    if (auto* parcel = box.Get()) {
        // The box goes back under its holder before it is hidden.
        parcel->Back();
        parcel->gameObject().SetActive(false);
    }
}

void PostBoxController::Disconnect()
{
    auto* holder = gameObject().Parent();
    if (!holder) return;
    // Back() finds the holder through this reference, since the parent changes below.
    startParent = Engine::Ref<Engine::GameObject>(holder);
    gameObject().SetPosition(holder->Position());
    // One level up, the box is a sibling of its holder and is no longer carried along by it.
    gameObject().SetParent(holder->Parent(), true);
}

void PostBoxController::Back()
{
    auto* holder = startParent.Get();
    // No holder has been remembered, or it is gone: the box stays where it is.
    if (!holder) return;
    gameObject().SetPosition(holder->Position());
    gameObject().SetParent(holder, true);
}

ENGINE_REGISTER_COMPONENT(BexoObstacleController);
ENGINE_REGISTER_COMPONENT(UlmishObstacleController);
ENGINE_REGISTER_COMPONENT(TarvoObstacleController);
ENGINE_REGISTER_COMPONENT(MabbleObstcaleController);
ENGINE_REGISTER_COMPONENT(RedPasserbyObstacleController);
ENGINE_REGISTER_COMPONENT(GreenPasserbyController);
ENGINE_REGISTER_COMPONENT(VioletPasserbyObstacleController);
ENGINE_REGISTER_COMPONENT(HollinObstacleController);
ENGINE_REGISTER_COMPONENT(PostmanObstacleController);
ENGINE_REGISTER_COMPONENT(PostBoxController);

}  // namespace Game
