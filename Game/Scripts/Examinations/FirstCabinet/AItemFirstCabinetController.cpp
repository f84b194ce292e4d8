/*
 * Runs a toy's time in play: it filters the shared touch events down to its own, and its scale
 * tweens drive what comes next. GrowTo makes the toy touchable when it ends, and ShrinkAndReturn
 * makes it untouchable and raises itemBack when it ends. Derived toys build their Action,
 * BackAction and PunchScale from these pieces.
 */
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"

namespace Game {

namespace {
constexpr Engine::Vec3 throbPunch{0.1f, 0.1f, 1};
constexpr float throbSeconds = 2;
constexpr int throbVibrato = 3;
}  // namespace

void AItemFirstCabinetController::Awake()
{
    collider = GetComponent<Engine::Collider2D>();
}

void AItemFirstCabinetController::SetTouchable(bool touchable)
{
    if (auto* c = collider.Get()) c->SetEnabled(touchable);
}

void AItemFirstCabinetController::OnEnable()
{
    // An override has to call this and the matching OnDisable, or the toy hears no touches or
    // stays subscribed while switched off.
    Engine::Gestures::touchStart.Add(this, &Self::On_TouchStart);
    Engine::Gestures::touchUp.Add(this, &Self::On_TouchUp);
}

void AItemFirstCabinetController::OnDisable()
{
    Engine::Gestures::touchStart.Remove(this, &Self::On_TouchStart);
    Engine::Gestures::touchUp.Remove(this, &Self::On_TouchUp);
}

bool AItemFirstCabinetController::IsMine(const Engine::Gesture& gesture) const
{
    // The gesture events are shared, so each toy checks that the touch picked its own object.
    return gesture.picked.Get() == &gameObject();
}

void AItemFirstCabinetController::On_TouchUp(const Engine::Gesture& gesture)
{
    // Unlike the touch start, this is announced even when the toy is not activated.
    if (IsMine(gesture)) tapUp.Raise(type);
}

void AItemFirstCabinetController::On_TouchStart(const Engine::Gesture& gesture)
{
    if (IsMine(gesture) && isActivated) tapOn.Raise(type);
}

void AItemFirstCabinetController::Action()
{
    isActivated = true;
}

void AItemFirstCabinetController::BackAction()
{
    isActivated = false;
    Engine::Tweens::Kill(gameObject());
}

void AItemFirstCabinetController::PunchScale()
{
    // The base only clears the running tweens, leaving the object free for a derived toy to start
    // its own throb.
    Engine::Tweens::Kill(gameObject());
}

void AItemFirstCabinetController::PostEventItemBack()
{
    itemBack.Raise(type);
}

void AItemFirstCabinetController::GrowTo(float scale)
{
    // Touchable once grown: a collider switched on at scale 0 would have no size to be touched by.
    Engine::Tween::Scale(gameObject(), {scale, scale, 1}, growSeconds).OnComplete([this] { SetTouchable(true); });
}

void AItemFirstCabinetController::Throb(float scale)
{
    // A tween killed halfway may leave an odd scale, so the throb starts from the exact size in
    // play.
    gameObject().SetLocalScale({scale, scale, 1});
    Engine::Tween::PunchScale(gameObject(), throbPunch, throbSeconds, throbVibrato, 0).SetEase(Engine::Ease::Linear);
}

void AItemFirstCabinetController::ShrinkAndReturn()
{
    returning = true;
    Engine::Tween::Scale(gameObject(), 0.f, growSeconds).OnComplete([this] {
        // Cleared before the event, so that a listener of itemBack already finds the toy no longer
        // returning and untouchable.
        returning = false;
        SetTouchable(false);
        PostEventItemBack();
    });
}

ENGINE_REGISTER_COMPONENT(AItemFirstCabinetController);

}  // namespace Game
