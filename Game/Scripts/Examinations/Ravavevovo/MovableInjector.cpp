/*
 * Leads the syringe through two rounds of dock, lift and touch, kept as flags. A collision docks
 * it and sets colored or inCharacter, the next lift turns that into canFill or canSqueeze, and the
 * next touch or drag on the syringe uses it up in Use. A delayed call then turns the syringe,
 * detaches it and, after the squeeze, finishes the operation. Nothing here clears startFillAction,
 * which therefore both marks the syringe as filled and bars a second filling.
 */
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/Ravavevovo/DragableInjectionObject.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr float turnSeconds = 0.2f;
constexpr float voiceGap = 0.2f;

void Voices(const std::vector<std::string>& names)
{
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlaySound(names, StreamGroup::VOICE, voiceGap);
}
}  // namespace

void MovableInjector::Reflect(Engine::Schema<MovableInjector>& s)
{
    s.Field("animator", &Self::animator)
        .Field("liquidImage", &Self::liquidImage)
        .Field("spriteRendererParts", &Self::spriteRendererParts)
        .Field("mask", &Self::mask)
        .Field("inBottle", &Self::inBottle)
        .Field("inPatient", &Self::inPatient)
        .Method("PunchScale", &Self::PunchScale);
}

void MovableInjector::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchUp, &Self::OnTouchUp);
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
}

void MovableInjector::StartOperationAction()
{
    // The first start grows it to full size where it is and turns it over. Once it has been
    // paused, a start puts it at readyPosition at half size instead.
    if (!partTwo) {
        ScaleTo(1, growSeconds);
        Engine::Tween::Rotate(gameObject(), {0, 0, 180}, turnSeconds);
        return;
    }
    gameObject().SetPosition(readyPosition);
    ScaleTo(readyScale, growSeconds);
}

void MovableInjector::PauseOperationAction()
{
    // Old tweens are killed before the base call, so any tween the base starts is spared.
    Engine::Tweens::Kill(gameObject());
    Base::PauseOperationAction();
    partTwo = true;
}

void MovableInjector::PlayAnimation(const std::string& trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

void MovableInjector::ResetAnimation()
{
    if (animator) animator->ResetAllTriggers();
}

void MovableInjector::PunchScale()
{
    Engine::Tweens::Kill(gameObject());
    // A punch cut short leaves the scale somewhere in between; without this reset the next one
    // would start from there.
    gameObject().SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(gameObject(), {0.1f, 0.1f, 1}, 2, 3, 0).SetEase(Engine::Ease::Linear);
}

void MovableInjector::OnChangeSkin(const std::vector<std::shared_ptr<Engine::Sprite>>& parts)
{
    // Copies only as many pictures as both lists have. An empty renderer is skipped without
    // shifting the others.
    for (std::size_t i = 0; i < parts.size() && i < spriteRendererParts.size(); ++i)
        if (auto* part = spriteRendererParts[i].Get()) part->sprite = parts[i];
    if (auto* m = mask.Get(); m && !parts.empty()) m->sprite = parts[0];
    PunchScale();
}

void MovableInjector::Dock(Engine::GameObject& host, Engine::Vec3 local)
{
    if (auto* drag = gameObject().GetComponent<DragableInjectionObject>()) drag->SetEnabled(false);
    Engine::Tweens::Kill(gameObject());
    // The world size stays: a small bottle must not shrink the syringe.
    gameObject().SetParent(&host, true);
    gameObject().SetLocalPosition(local);
    // Filling and squeezing come from gestures that pick the docked syringe, so the collider is on
    // while the trigger and dragging are off.
    ColliderEnable(true);
    TriggerEnable(false);
    canDrag = false;
}

bool MovableInjector::OnTrayBottleCollision(Engine::GameObject& bottle, Engine::Color color)
{
    // Once dipped, or once filled, no bottle takes it again: a second dip would fill it twice.
    if (colored || canFill || startFillAction || inCharacter || canSqueeze) return false;
    Voices({"6wj-170", "6wj-171", "6wj-172"});
    Dock(bottle, inBottle);
    SetSpriteColor(color);
    // Only marks the dip; OnTouchUp has to see the finger lift before Use will fill.
    colored = true;
    injectorInBottle.Raise();
    return true;
}

void MovableInjector::OnCharacterCollision(Engine::GameObject& character)
{
    // Only a filled syringe is put to the arm, and only once.
    if (!startFillAction || inCharacter || canSqueeze) return;
    Voices({"6wj-178", "6wj-172"});
    Dock(character, inPatient);
    inCharacter = true;
    injectorInChar.Raise();
}

void MovableInjector::SetSpriteColor(Engine::Color color)
{
    if (auto* liquid = liquidImage.Get()) liquid->color = color;
}

// Any lift counts, wherever the finger is, since the gesture is not examined. The two flags are
// never set together: colored needs an unfilled syringe and inCharacter a filled one.
void MovableInjector::OnTouchUp(const Engine::Gesture&)
{
    if (colored) {
        colored = false;
        canFill = true;
    }
    if (inCharacter) {
        inCharacter = false;
        canSqueeze = true;
    }
}

void MovableInjector::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() == &gameObject()) Use(true);
}

void MovableInjector::OnDrag(const Engine::Gesture& gesture)
{
    // Starting by a drag works like a touch, but the fill is then silent.
    if (gesture.picked.Get() == &gameObject()) Use(false);
}

void MovableInjector::Use(bool withSound)
{
    // The flags are used up on the first call, so the further drag events of the same gesture do
    // nothing. Clearing canSqueeze also keeps one call from both filling and squeezing.
    if (!startFillAction && canFill) {
        canSqueeze = false;
        canFill = false;
        startFillAction = true;
        if (withSound) AudioController::PlaySound(injectionSound, StreamGroup::FX, 1);
        PlayAnimation(fillTrigger);
        Qel::DelayedCallHandler::Invoke(this,
                                        {this,
                                         [this] {
                                             // This only starts the turn and returns. The event
                                             // goes out 0.3 seconds after the touch, while the
                                             // syringe leaves the bottle at about 0.5, when the
                                             // turn ends.
                                             FinishOperationWithBottles();
                                             injectorFilled.Raise();
                                         }},
                                        actionSeconds);
    }
    if (canSqueeze) {
        tapOnOrDrag.Raise();
        canSqueeze = false;
        PlayAnimation(squeezeTrigger);
        Qel::DelayedCallHandler::Invoke(this, {this, &Self::FinishOperationWithCharacter}, actionSeconds);
    }
}

void MovableInjector::FinishOperationWithBottles()
{
    Engine::Tween::Rotate(gameObject(), {0, 180, 120}, turnSeconds).OnComplete([this] {
        gameObject().SetParent(nullptr, true);
        // Scale zero hides it until a later StartOperationAction grows it again.
        gameObject().SetLocalScale({0, 0, 0});
        // The trigger waits for the next grab: shown again beside the patient, an armed trigger
        // would dock on the arm before the child has moved it.
        TriggerEnable(false);
        canDrag = true;
        // Undoes the switch-off made in Dock, so the filled syringe can be carried to the patient.
        if (auto* drag = gameObject().GetComponent<DragableInjectionObject>()) drag->SetEnabled(true);
    });
}

void MovableInjector::FinishOperationWithCharacter()
{
    // The turn takes another actionSeconds, so the operation finishes about 0.6 seconds after the
    // squeezing touch. Dragging stays off as Dock left it.
    Engine::Tween::Rotate(gameObject(), {0, 0, 0}, actionSeconds).OnComplete([this] {
        gameObject().SetParent(nullptr, true);
        gameObject().SetLocalScale({readyScale, readyScale, readyScale});
        // Called last, once the syringe is off the patient and back at its ready size.
        FinishOperationAction();
    });
}

ENGINE_REGISTER_COMPONENT(MovableInjector);

}  // namespace Game
