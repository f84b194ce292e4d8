/*
 * Moves an instrument between its home, its resting place and a drag. ScaleTo and FlyTo record
 * where a motion will end; OnStartDrag uses those records to settle an unfinished motion, then
 * stores the place and scale that OnEndDrag and MoveBack restore. Both return moves clear canDrag
 * until they complete, and OnStartDrag does nothing while it is false.
 */
#include "Game/Scripts/Injection/AItemInjectionController.h"

#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

namespace {
constexpr const char* throwSound = "Throw";
}

void AItemInjectionController::Awake()
{
    startPosition = gameObject().Position();
    restingScale_ = gameObject().LocalScale();
}

void AItemInjectionController::OnStartDrag()
{
    // A return move is not to be caught; the scene's drag end that follows finds nothing to undo.
    if (!canDrag) return;
    // Must come before startScale is read below: grabbed at 0.4 on the way to 1, the item jumps to
    // 1, and the drop restores 1 rather than 0.4.
    if (scaleTween_.IsActive()) {
        scaleTween_.Kill();
        gameObject().SetLocalScale(restingScale_);
    }
    if (flyTween_.IsActive()) {
        flyTween_.Kill();
        auto* parent = gameObject().Parent();
        // positionDest is in world space but MoveBack tweens the local position, so the target is
        // converted; without a parent the two are the same.
        lastPosition = parent ? parent->InverseTransformPoint(positionDest) : positionDest;
    } else {
        lastPosition = gameObject().LocalPosition();
    }
    TriggerEnable(true);
    ColliderEnable(false);
    Qel::AudioController::PlaySound(throwSound, Qel::StreamGroup::FX, 1);
    startParent = gameObject().Parent();
    startScale = gameObject().LocalScale();
}

void AItemInjectionController::OnEndDrag()
{
    TriggerEnable(false);
    ColliderEnable(true);
    gameObject().SetLocalScale(startScale);
    MoveBack();
}

void AItemInjectionController::MoveBack()
{
    ResetAnimation();
    canDrag = false;
    Qel::AudioController::PlaySound(throwSound, Qel::StreamGroup::FX, 1);
    // Ten units take 0.5 seconds. The distance is local here, to match lastPosition.
    float seconds = Engine::Vec3::Distance(gameObject().LocalPosition(), lastPosition) * returnSecondsPerUnit;
    flyTween_.Kill();
    Engine::Tween::LocalMove(gameObject(), lastPosition, seconds).SetEase(Engine::Ease::Linear).OnComplete([this] {
        canDrag = true;
    });
}

void AItemInjectionController::MoveInStart()
{
    ResetAnimation();
    canDrag = false;
    Qel::AudioController::PlaySound(throwSound, Qel::StreamGroup::FX, 1);
    // Measured in world space, because startPosition is a world position and the tween below moves
    // there.
    float seconds = Engine::Vec3::Distance(gameObject().Position(), startPosition) * returnSecondsPerUnit;
    flyTween_.Kill();
    Engine::Tween::Move(gameObject(), startPosition, seconds).SetEase(Engine::Ease::Linear).OnComplete([this] {
        canDrag = true;
        gameObject().SetActive(false);
    });
}

void AItemInjectionController::ColliderEnable(bool enable)
{
    if (collider) collider->SetEnabled(enable);
}

void AItemInjectionController::TriggerEnable(bool enable)
{
    if (colliderTrigger) colliderTrigger->SetEnabled(enable);
}

void AItemInjectionController::StartOperationAction()
{
    ScaleTo(1, growSeconds);
}

void AItemInjectionController::PauseOperationAction()
{
    ScaleTo(0, growSeconds);
}

void AItemInjectionController::FinishOperationAction()
{
    operationFinished.Raise();
    MoveInStart();
}

void AItemInjectionController::ScaleTo(float scale, float seconds)
{
    // Recorded at once, not when the tween ends, so a grab in between knows the final scale.
    restingScale_ = {scale, scale, scale};
    scaleTween_ = Engine::Tween::Scale(gameObject(), scale, seconds);
}

void AItemInjectionController::FlyTo(Engine::Vec3 worldTarget, float seconds)
{
    positionDest = worldTarget;
    flyTween_ = Engine::Tween::Move(gameObject(), worldTarget, seconds);
}

void AItemInjectionController::Reflect(Engine::Schema<AItemInjectionController>& s)
{
    s.Field("collider", &Self::collider).Field("colliderTrigger", &Self::colliderTrigger);
}

ENGINE_REGISTER_COMPONENT(AItemInjectionController);

}  // namespace Game
