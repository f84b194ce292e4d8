/*
 * Carries the rider to the cart and plays its walking, sitting and rising animations on track 0.
 * MoveToTelega runs on into sitting down, while Up is called separately. Both routines play a
 * single animation, wait for its length and then start a loop. The public methods stop when
 * Profile is null, so the private routines and Name rely on having one.
 */
#include "Game/Scripts/Activities/Telega/APersTelegaChooseController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

std::string APersTelegaChooseController::Name(const char* stem) const
{
    // The stem ends with an underscore: "run_telega_sit_" and the word "bexo" give
    // "run_telega_sit_bexo".
    return std::string(stem) + Profile()->word;
}

void APersTelegaChooseController::Play(const std::string& name, bool loop)
{
    if (auto* a = animator.Get()) track = a->SetAnimation(0, name, loop);
}

void APersTelegaChooseController::MoveToTelega()
{
    auto* rider = Profile();
    if (!rider) return;
    auto walking = AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
    Play(Name("run_telega_walk_"), true);
    Engine::Ref<APersTelegaChooseController> self(this);
    // The seat is a position relative to the parent, so a rider placed under another parent would
    // end up elsewhere.
    Engine::Tween::LocalMove(gameObject(), rider->seat, walkSeconds)
        .SetLink(gameObject())
        .OnComplete([self, walking]() mutable {
            // The looping sound is stopped before the component is checked, so it ends with the
            // walk even if the component has gone.
            walking.Stop();
            if (auto* me = self.Get()) {
                me->gameObject().SetLocalEulerAngles({0, 0, 0});
                me->SitDownOnTelega();
            }
        });
}

void APersTelegaChooseController::SitDownOnTelega()
{
    if (Profile()) StartRoutine(SitProcess());
}

void APersTelegaChooseController::Up()
{
    if (Profile()) StartRoutine(UpProcess());
}

Engine::Routine APersTelegaChooseController::SitProcess()
{
    AudioController::PlaySound("to_bad", StreamGroup::FX, 1, false);
    Play(Name("run_telega_sit_"), false);
    // The length comes from the entry Play has just stored; with no entry the wait is zero and the
    // loop follows at once.
    auto sitting = Engine::Seconds(track ? track->Duration() : 0);
    co_await sitting;
    Play(Name("run_telega_1_"), true);
}

Engine::Routine APersTelegaChooseController::UpProcess()
{
    auto* rider = Profile();
    AudioController::PlaySound(rider->upSound, StreamGroup::FX, rider->upVolume, false);
    Play(Name("run_telega_up_"), false);
    auto rising = Engine::Seconds(track ? track->Duration() : 0);
    co_await rising;
    // Unlike the other animations, this loop is stored under its full name, because the names do
    // not share one stem across the riders.
    Play(rider->loopAfterUp, true);
}

ENGINE_REGISTER_COMPONENT(APersTelegaChooseController);
ENGINE_REGISTER_COMPONENT(BexoTelegaChooseController);
ENGINE_REGISTER_COMPONENT(UlmishTelegaChooseController);
ENGINE_REGISTER_COMPONENT(TarvoTelegaChooseController);
ENGINE_REGISTER_COMPONENT(MabbleTelegaChooseController);

}  // namespace Game
