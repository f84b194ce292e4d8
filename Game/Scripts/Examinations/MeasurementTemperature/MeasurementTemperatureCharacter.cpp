/*
 * Plays the patient's part in the temperature scene: takes the items brought to him and answers
 * each finished step with animation, sound and the next hint. A trigger contact is filtered by
 * Handing, sorted by the item's tag and passed to the item's own component. That component raises
 * a finished event, which comes back here through the listeners set in OnEnable. The steps form a
 * chain, since the pill hint waits for the thermometer and the glass hint for the pill. A hint's
 * game object marks the spot and also serves as the place a thermometer or pill is handed to.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureCharacter.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/AButtonTermometrController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/DragableTermometrObject.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MovableTermometrs.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
// Only an item's tip hands it over, and only once: its touch collider brushing the patient (on a
// trolley coming in, or coming back on after the item attached) does not count.
bool Handing(const Engine::Collider2D& contact)
{
    // The addresses are compared, so the contact has to be the very collider the controller names
    // as its trigger. Objects without an AItemTermometrController are refused here too.
    auto& item = contact.gameObject();
    auto* controller = item.GetComponent<AItemTermometrController>();
    if (!controller || controller->colliderTrigger.Get() != &contact) return false;
    auto* drag = item.GetComponent<DragableTermometrObject>();
    // A disabled drag component means the item has already been handed over, so it is refused; an
    // item with no drag component at all passes.
    return !drag || drag->Enabled();
}
}  // namespace

void MeasurementTemperatureCharacter::Reflect(Engine::Schema<MeasurementTemperatureCharacter>& s)
{
    // pill and kindShown are left out because they are run-time state, filled in by
    // OnTriggerEnter2D and OnKindTap.
    s.Field("animator", &Self::animator)
        .Field("track", &Self::track)
        .Field("colliderTermometr", &Self::colliderTermometr)
        .Field("colliderPillWater", &Self::colliderPillWater)
        .Field("simpleTermometrHint", &Self::simpleTermometrHint)
        .Field("electroTermometrHint", &Self::electroTermometrHint)
        .Field("liserTermometrHint", &Self::liserTermometrHint)
        .Field("pillHint", &Self::pillHint)
        .Field("glassHint", &Self::glassHint)
        .Field("charIndex", &Self::charIndex)
        .Method("ColliderTermometrEnable", &Self::ColliderTermometrEnable)
        .Method("ColliderPillWaterEnable", &Self::ColliderPillWaterEnable)
        .Method("ActivateHintSimpleTermometr", &Self::ActivateHintSimpleTermometr)
        .Method("ActivateHintElectroTermometr", &Self::ActivateHintElectroTermometr)
        .Method("ActivateHintLiserTermometr", &Self::ActivateHintLiserTermometr)
        .Method("ActivateHintPill", &Self::ActivateHintPill)
        .Method("ActivateHintGlass", &Self::ActivateHintGlass);
}

// The events are static and shared by every patient and item, so listening is tied to being
// enabled: only the patient now switched on should react.
void MeasurementTemperatureCharacter::OnEnable()
{
    ListenWhileEnabled(AItemTermometrController::operationTermometrFinished, &Self::OnTermometrFinished);
    ListenWhileEnabled(AButtonTermometrController::tapOnInventarPanelItem, &Self::OnKindTap);
    ListenWhileEnabled(AItemTermometrController::operationPillFinished, &Self::OnPillFinished);
    ListenWhileEnabled(AItemTermometrController::operationGlassFinished, &Self::OnGlassFinished);
}

void MeasurementTemperatureCharacter::Start()
{
    Play("lay_idle", true);
}

// Returns the clip's duration so that callers can time what follows it. With no figure it returns
// 0, and the delayed calls built on it still run, so the scene moves on without the animation.
float MeasurementTemperatureCharacter::Play(const char* animation, bool loop)
{
    auto* figure = animator.Get();
    if (!figure) return 0;
    figure->SetAnimation(track, animation, loop);
    return figure->Duration(animation);
}

void MeasurementTemperatureCharacter::ShowHint(Engine::SpriteRenderer* hint, bool show)
{
    // Switches the whole game object, not just the renderer, so anything attached to the hint
    // would vanish with it.
    if (hint) hint->gameObject().SetActive(show);
}

Engine::SpriteRenderer* MeasurementTemperatureCharacter::HintFor(TermometrType type) const
{
    switch (type) {
    case TermometrType::SIMPLE: return simpleTermometrHint.Get();
    case TermometrType::ELECTRO: return electroTermometrHint.Get();
    case TermometrType::LISER: return liserTermometrHint.Get();
    }
    // Reached only by a value outside the three kinds; callers treat null as having no hint.
    return nullptr;
}

void MeasurementTemperatureCharacter::ColliderTermometrEnable(bool enable)
{
    if (auto* c = colliderTermometr.Get()) c->SetEnabled(enable);
}

void MeasurementTemperatureCharacter::ColliderPillWaterEnable(bool enable)
{
    if (auto* c = colliderPillWater.Get()) c->SetEnabled(enable);
}

void MeasurementTemperatureCharacter::OnKindTap(TermometrType type)
{
    // The first kind tapped wins, as in the scene controller, so the outline shown here matches
    // the thermometer chosen there.
    if (kindShown) return;
    kindShown = true;
    ShowHint(HintFor(type), true);
}

void MeasurementTemperatureCharacter::TakeTermometr(TermometrType type, Engine::GameObject& item)
{
    auto* hint = HintFor(type);
    auto* thermometer = item.GetComponent<AItemTermometrController>();
    // Checked before the event is raised, so that the scene is not told of a thermometer that
    // cannot be taken.
    if (!hint || !thermometer) return;
    // The scene closes the skin panel on this event, before the thermometer starts its reading on
    // the hint's object.
    termometrSet.Raise(type);
    thermometer->OnCharacterCollision(hint->gameObject());
    // The outline is done with; the thermometer stays on its spot.
    hint->SetEnabled(false);
}

void MeasurementTemperatureCharacter::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& item = other.gameObject();
    const auto& tag = item.Tag();
    // Untagged objects drop out before the costlier component lookups in Handing.
    if (tag.empty() || !Handing(other)) return;
    if (tag == "SimpleTermometr" || tag == "ElectroTermometr" || tag == "LiserTermometr") {
        Engine::Log::Info("{}", tag);
        // The last branch needs no test of its own: the condition above lets in just three tags,
        // so what is neither simple nor electro is the laser one.
        auto type = tag == "SimpleTermometr"    ? TermometrType::SIMPLE
                    : tag == "ElectroTermometr" ? TermometrType::ELECTRO
                                                : TermometrType::LISER;
        TakeTermometr(type, item);
    } else if (tag == "Pill") {
        Engine::Log::Info("{}", tag);
        auto* given = item.GetComponent<MovablePill>();
        auto* spot = pillHint.Get();
        if (!given || !spot) return;
        // Remembered because the finished event carries no item, and OnPillFinished needs it to
        // hide the pill halfway through the eating. It has to be set before the event is posted
        // below.
        pill = &item;
        given->OnCharacterCollision(spot->gameObject());
        spot->SetEnabled(false);
        // A pill has no reading to wait for, so its step is finished as soon as it is handed over.
        given->PostEventOperationPillFinished();
    } else if (tag == "Glass") {
        Engine::Log::Info("{}", tag);
        // Nothing is attached to the glass hint, so its whole object can be switched off.
        ShowHint(glassHint.Get(), false);
        if (auto* glass = item.GetComponent<MovableGlass>()) glass->OnCharacterAction();
    }
}

// The sick look and the pill hint come illAfterReading (3) seconds after the reading ends. The
// item in the event is not needed here.
void MeasurementTemperatureCharacter::OnTermometrFinished(Engine::GameObject*)
{
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    Play("lay_idle_ill", true);
                                    ActivateHintPill(true);
                                }},
                               illAfterReading);
}

// Both delays count from the start of the clip: with a clip of 2 seconds the pill disappears at 1
// second, and the sick idle and the glass hint follow at 2.
void MeasurementTemperatureCharacter::OnPillFinished()
{
    AudioController::PlaySound("eating", StreamGroup::FX);
    float length = Play("lay_eat_pill", false);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    if (auto* p = pill.Get())
                                        if (auto* given = p->GetComponent<MovablePill>()) given->Hide();
                                }},
                               length / 2);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    Play("lay_idle_ill", true);
                                    ActivateHintGlass(true);
                                }},
                               length);
}

void MeasurementTemperatureCharacter::OnGlassFinished()
{
    AudioController::PlaySound("drink", StreamGroup::FX);
    float length = Play("lay_drink", false);
    // Goes back to the healthy idle of Start, not the sick one, since the drink ends the
    // treatment.
    DelayedCallHandler::Invoke(this, {this, [this] { Play("lay_idle", true); }}, length);
}

ENGINE_REGISTER_COMPONENT(MeasurementTemperatureCharacter);

}  // namespace Game
