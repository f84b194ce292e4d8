/*
 * Turns the dragged wool into a fixed, rubbing child of the patient and then tells the scene. The
 * animation calls do nothing when no animator is set.
 */
#include "Game/Scripts/Examinations/Ravavevovo/MovableCottonWhool.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Scripts/Examinations/Ravavevovo/DragableInjectionObject.h"

namespace Game {

void MovableCottonWhool::Reflect(Engine::Schema<MovableCottonWhool>& s)
{
    s.Field("animator", &Self::animator).Field("onArm", &Self::onArm);
}

void MovableCottonWhool::OnCharacterCollision(Engine::GameObject& character)
{
    PlayAnimation(rubTrigger);
    if (auto* drag = gameObject().GetComponent<DragableInjectionObject>()) drag->SetEnabled(false);
    // A tween still running on the wool could go on changing its transform after it docks.
    Engine::Tweens::Kill(gameObject());
    gameObject().SetParent(&character, true);
    gameObject().SetLocalPosition(onArm);
    TriggerEnable(false);
    canDrag = false;
    // Raised last, so listeners find the wool docked and no longer draggable.
    cottonInChar.Raise();
}

void MovableCottonWhool::PlayAnimation(const std::string& trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

void MovableCottonWhool::ResetAnimation()
{
    if (animator) animator->ResetAllTriggers();
}

ENGINE_REGISTER_COMPONENT(MovableCottonWhool);

}  // namespace Game
