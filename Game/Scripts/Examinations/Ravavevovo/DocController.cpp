/*
 * Plays the doctor's animations on a single track and times his coroutines by the length of each
 * clip, raising static events at the points where others may go on. A tap on a syringe look only
 * stores its index; the demonstration later puts that look into his hand and takes it out again.
 * The routines share the track and the object's position, so two at once would overwrite each
 * other's animation and movement.
 */
#include "Game/Scripts/Examinations/Ravavevovo/DocController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/Ravavevovo/Injectors.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr const char* idle = "Doc_idle";
constexpr const char* walk = "Doc_walk";
constexpr const char* laugh = "laugh_doctor";
constexpr float laughVolume = 0.5f;
}  // namespace

void DocController::Reflect(Engine::Schema<DocController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("injectionPos", &Self::injectionPos)
        .Field("cottonPos", &Self::cottonPos)
        .Field("finalPos", &Self::finalPos)
        .Method("DemonstrateInjector", &Self::DemonstrateInjector)
        .Method("GetCotton", &Self::GetCotton)
        .Method("GoToFinal", &Self::GoToFinal)
        .Method("Yes", &Self::Yes)
        .Method("MoveToInjectionPos", &Self::MoveToInjectionPos);
}

void DocController::OnEnable()
{
    ListenWhileEnabled(Injectors::tapOnIndex, &Self::OnChangeInjectorSkin);
}

// Returns the clip's length in seconds, or 0 without an animator or entry, so a routine that waits
// on it still runs through to its events.
float DocController::Play(const std::string& name, bool loop)
{
    if (!animator) return 0;
    auto entry = animator->SetAnimation(0, name, loop);
    return entry ? entry->Duration() : 0;
}

// Returns at once and leaves the walk looping; the caller has to wait and choose the next
// animation.
void DocController::Walk(Engine::Vec3 to)
{
    Play(walk, true);
    Engine::Tween::Move(gameObject(), to, walkSeconds);
}

Engine::Routine DocController::DemonstrateInjectorCoroutine()
{
    demonstarateStarted.Raise();
    Engine::Tween::DelayedCall(airSoundAfter, [] {
        AudioController::PlaySound("syringe_air", StreamGroup::FX, 1);
    }).SetLink(gameObject());
    float length = Play(demonstration, false);
    // A 10 second clip waits 4, shows the syringe for 4 and waits the last 2. For a clip shorter
    // than 6 seconds the first wait is clamped to 0.
    co_await Engine::Seconds(std::max(0.f, length - syringeShownBeforeEnd));
    AudioController::PlaySound(laugh, StreamGroup::FX, laughVolume);
    // The index is read only now, so a look tapped during the wait still counts.
    ChangeInjectorSkin(injectorIndex);
    co_await Engine::Seconds(syringeShownSeconds);
    ResetAttachments();
    co_await Engine::Seconds(syringeShownBeforeEnd - syringeShownSeconds);
    Play(idle, true);
    demonstarateFinished.Raise();
}

std::pair<std::string, std::string> DocController::SyringeAttachments(int index)
{
    // Index 0 or below gives the plain pair; index 3 gives syringe_3_1 and syringe_3_2.
    if (index <= 0) return {"syringe_1", "syringe_2"};
    auto stem = "syringe_" + std::to_string(index);
    return {stem + "_1", stem + "_2"};
}

void DocController::ChangeInjectorSkin(int index)
{
    if (!animator) return;
    auto [barrel, plunger] = SyringeAttachments(index);
    animator->SetAttachment("syringe_1", barrel);
    animator->SetAttachment("syringe_1_2", plunger);
}

void DocController::ResetAttachments()
{
    // This restores all slots, not just the two that were changed.
    if (animator) animator->SetSlotsToSetupPose();
}

Engine::Routine DocController::GetCottonCoroutine()
{
    Walk(cottonPos);
    // The move takes walkSeconds, so its last 0.8 seconds run under the next animation.
    co_await Engine::Seconds(0.2f);
    float length = Play("Doc_wata", false);
    co_await Engine::Seconds(length);
    cottonGiven.Raise();
    Play(idle, true);
}

void DocController::MoveToInjectionPos()
{
    Play(walk, true);
    Engine::Tween::Move(gameObject(), injectionPos, walkSeconds).OnComplete([this] { Play(idle, true); });
}

Engine::Routine DocController::GoToFinalPos()
{
    Walk(finalPos);
    co_await Engine::Seconds(walkSeconds);
    Play(idle, true);
}

Engine::Routine DocController::YesCoroutine()
{
    float length = Play("Yes", false);
    AudioController::PlaySound(laugh, StreamGroup::FX, laughVolume);
    co_await Engine::Seconds(length);
    Play(idle, true);
}

ENGINE_REGISTER_COMPONENT(DocController);

}  // namespace Game
