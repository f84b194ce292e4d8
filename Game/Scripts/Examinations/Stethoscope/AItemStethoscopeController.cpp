/*
 * Carries an item through its drag, its way home and its docking. A drop goes through OnEndDrag to
 * MoveBack, which locks the item until its tween arrives; MoveInFinalPosistion makes the same trip
 * but leaves it locked, and DockOn hangs it on an anchor instead. All three kill move_ first, so
 * two moves never pull at the item together.
 */
#include "Game/Scripts/Examinations/Stethoscope/AItemStethoscopeController.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/Stethoscope/DragableStetoscopeObject.h"

namespace Game {

namespace {
constexpr const char* throwSound = "Throw";

void PlayThrow()
{
    Qel::AudioController::PlaySound(throwSound, Qel::StreamGroup::FX, 1);
}
}  // namespace

void AItemStethoscopeController::Reflect(Engine::Schema<AItemStethoscopeController>& s)
{
    s.Field("colliderTrigger", &Self::colliderTrigger)
        .Method("MoveBack", &Self::MoveBack)
        .Method("MoveInFinalPosistion", &Self::MoveInFinalPosistion)
        .Method("Disable", &Self::Disable);
}

void AItemStethoscopeController::Start()
{
    finalPosition = gameObject().Position();
}

void AItemStethoscopeController::OnStartDrag()
{
    TriggerEnable(true);
    PlayThrow();
    // Noted before the drag moves anything: OnEndDrag restores the scale, and MoveInFinalPosistion
    // gives back the parent.
    startParent = gameObject().Parent();
    lastPosition = gameObject().LocalPosition();
    startScale = gameObject().LocalScale();
}

void AItemStethoscopeController::OnEndDrag()
{
    TriggerEnable(false);
    gameObject().SetLocalScale(startScale);
    MoveBack();
}

void AItemStethoscopeController::MoveBack()
{
    TriggerEnable(false);
    ResetAnimation();
    // Locked on the way, so DragableStetoscopeObject turns a new drag down until the tween's end
    // unlocks it.
    canDrag = false;
    PlayThrow();
    positionDest = finalPosition;
    // The pace is measured from the local position, as the items lie at the scene's root.
    float seconds = Engine::Vec3::Distance(gameObject().LocalPosition(), positionDest) * returnSecondsPerUnit;
    move_.Kill();
    move_ = Engine::Tween::Move(gameObject(), positionDest, seconds).SetEase(Engine::Ease::Linear).OnComplete([this] {
        TriggerEnable(true);
        canDrag = true;
    });
}

void AItemStethoscopeController::MoveInFinalPosistion()
{
    TriggerEnable(false);
    ResetAnimation();
    canDrag = false;
    PlayThrow();
    positionDest = finalPosition;
    // Measured between world positions: 10 units at 0.05 s each take half a second.
    float seconds = Engine::Vec3::Distance(gameObject().Position(), positionDest) * returnSecondsPerUnit;
    move_.Kill();
    move_ = Engine::Tween::Move(gameObject(), positionDest, seconds).SetEase(Engine::Ease::Linear).OnComplete([this] {
        gameObject().SetParent(startParent.Get(), true);
        canDrag = false;
    });
}

void AItemStethoscopeController::DockOn(Engine::GameObject& anchor)
{
    move_.Kill();
    // Disabling the drag component makes it give up the held item, so no OnEndDrag follows to send
    // the item home off its anchor.
    if (auto* drag = GetComponent<DragableStetoscopeObject>()) drag->SetEnabled(false);
    // The parent comes first, since the zeros below are measured from the anchor.
    gameObject().SetParent(&anchor, false);
    gameObject().SetLocalPosition({0, 0, 0});
    gameObject().SetLocalEulerAngles({0, 0, 0});
    TriggerEnable(false);
    canDrag = false;
}

void AItemStethoscopeController::StartOperationAction()
{
    Engine::Tween::Scale(gameObject(), 1, growSeconds);
}

void AItemStethoscopeController::TriggerEnable(bool enable)
{
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(enable);
}

void AItemStethoscopeController::Disable()
{
    gameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(AItemStethoscopeController);

}  // namespace Game
