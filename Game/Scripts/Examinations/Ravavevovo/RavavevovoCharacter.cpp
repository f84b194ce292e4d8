/*
 * Drives the patient's skeleton and answers what touches its trigger collider. Animation changes
 * go through track 0, and the entry last started is kept in track, which Current reads so that the
 * cheer methods can tell what is playing. Timed steps take their length from that entry and then
 * call the next method. Contacts are sorted by tag: cotton wool and the syringe are told of the
 * patient, while a plaster or sticker first gives its picture to the matching renderer on the
 * body.
 */
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoCharacter.h"

#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoCharacterActivator.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableCottonWhool.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovablePlaster.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
// JoyRandAnimation draws from the whole list, while JoyAnimation uses the last one, so reordering
// the names changes that fixed cheer.
constexpr std::array<const char*, 3> cheers{"sit_joy", "sit_joy2", "sit_joy3"};
}

void RavavevovoCharacter::Reflect(Engine::Schema<RavavevovoCharacter>& s)
{
    s.Field("animator", &Self::animator)
        .Field("collider", &Self::collider)
        .Field("plaster", &Self::plaster)
        .Field("sticker", &Self::sticker)
        .Field("circleHint", &Self::circleHint)
        .Method("StartTrembling", &Self::StartTrembling)
        .Method("Idle", &Self::Idle)
        .Method("JoyAnimation", &Self::JoyAnimation)
        .Method("JoyRandAnimation", &Self::JoyRandAnimation)
        .Method("Final", &Self::Final)
        .Method("TakeCotton", &Self::TakeCotton)
        .Method("ColliderEnable", &Self::ColliderEnable)
        .Method("ShowCircle", &Self::ShowCircle);
}

void RavavevovoCharacter::Start()
{
    Loop(sitIdle);
}

// Returns an empty entry when there is no animator, so callers must check it before asking for a
// length.
Engine::TrackEntryRef RavavevovoCharacter::Loop(const std::string& name)
{
    if (!animator) return {};
    track = animator->SetAnimation(0, name, true);
    return track;
}

std::string RavavevovoCharacter::Current() const
{
    auto* entry = track.Get();
    return entry ? entry->Name() : std::string{};
}

void RavavevovoCharacter::StartTrembling()
{
    Loop("sit_fear_2");
}

void RavavevovoCharacter::Idle()
{
    Loop(sitIdle);
}

// Plays the fixed cheer once and goes back to Idle after its length. The sound comes before the
// check, so a call during that cheer is still heard but neither restarts the animation nor books a
// second Idle.
void RavavevovoCharacter::JoyAnimation()
{
    AudioController::PlaySound(joySound, StreamGroup::FX, 1);
    if (!animator || Current() == cheers[2]) return;
    track = animator->SetAnimation(0, cheers[2], false);
    float length = track ? track->Duration() : 0;
    Qel::DelayedCallHandler::Invoke(this, {this, &Self::Idle}, length);
}

void RavavevovoCharacter::JoyRandAnimation()
{
    if (!AudioController::IsSoundPlaying(joySound, StreamGroup::FX))
        AudioController::PlaySound(joySound, StreamGroup::FX, 1);
    // The upper bound is exclusive: the draw is 0, 1 or 2, which matches the three names.
    std::string name = cheers[static_cast<std::size_t>(Engine::Random::Range(0, 3))];
    // A repeated draw ends the chain: the cheer now looping goes on.
    if (Current() == name) return;
    auto entry = Loop(name);
    float length = entry ? entry->Duration() : 0;
    // The method books itself again after one loop, so cheers follow each other until a draw
    // equals the one playing.
    Qel::DelayedCallHandler::Invoke(this, {this, &Self::JoyRandAnimation}, length);
}

// Null pictures empty both renderers, so the plaster and sticker are gone from the body during the
// ending.
void RavavevovoCharacter::Final()
{
    JoyRandAnimation();
    ShowPlaster(nullptr);
    ShowSticker(nullptr);
}

// Waits 0.7 seconds, plays the first part once, and after its length holds the second part in a
// loop. That loop stays on track 0 until another animation replaces it, as Idle does when a
// plaster is picked.
Engine::Routine RavavevovoCharacter::TakeCottonCoroutine()
{
    co_await Engine::Seconds(0.7f);
    if (!animator) co_return;
    track = animator->SetAnimation(0, "sit_idel_wata_1", false);
    float length = track ? track->Duration() : 0;
    co_await Engine::Seconds(length);
    Loop("sit_idel_wata_2");
}

void RavavevovoCharacter::ColliderEnable(bool enable)
{
    if (collider) collider->SetEnabled(enable);
}

void RavavevovoCharacter::ShowCircle(bool show)
{
    if (circleHint) circleHint->SetActive(show);
}

void RavavevovoCharacter::ShowPlaster(std::shared_ptr<Engine::Sprite> picture)
{
    if (!plaster) return;
    plaster->sprite = std::move(picture);
    plaster->gameObject().SetActive(true);
}

void RavavevovoCharacter::ShowSticker(std::shared_ptr<Engine::Sprite> picture)
{
    if (!sticker) return;
    sticker->sprite = std::move(picture);
    sticker->gameObject().SetActive(true);
}

void RavavevovoCharacter::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& thing = other.gameObject();
    if (thing.CompareTag("CottonWhool")) {
        auto* cotton = thing.GetComponent<MovableCottonWhool>();
        if (!cotton) return;
        AudioController::PlaySound("to_rub", StreamGroup::FX, 1);
        cotton->OnCharacterCollision(gameObject());
        // The controller answers by filling the circle bar, and a full bar finishes the cotton
        // wool's operation.
        needToStartSterilization.Raise();
        ShowCircle(false);
    } else if (thing.CompareTag("Injector")) {
        auto* syringe = thing.GetComponent<MovableInjector>();
        // A syringe that is not filled is ignored, so touching the patient too early has no effect
        // and the circle hint stays.
        if (!syringe || !syringe->Filled()) return;
        syringe->OnCharacterCollision(gameObject());
        ShowCircle(false);
    } else if (thing.CompareTag("Plaster") || thing.CompareTag("Sticker")) {
        // Both tags share one component type; the tag alone decides which renderer gets the
        // picture.
        auto* item = thing.GetComponent<MovablePlaster>();
        if (!item) return;
        if (thing.CompareTag("Plaster"))
            ShowPlaster(item->GetSprite());
        else
            ShowSticker(item->GetSprite());
        item->OnCharacterCollision();
    }
}

ENGINE_REGISTER_COMPONENT(RavavevovoCharacter);
// The activator is defined wholly in its header, so it is registered here beside the character it
// points to.
ENGINE_REGISTER_COMPONENT(RavavevovoCharacterActivator);

}  // namespace Game
