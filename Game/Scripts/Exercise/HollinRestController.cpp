/*
 * Plays Hollin's two sequences as routines: walking in to sit, then rising, running to the scales
 * and stepping down again. Clips, moves and sounds are kept together by time alone, since Play
 * returns a clip's length and that number paces the next wait or move. Static events mark the
 * points at which listeners may act. The sequences do not wait for each other, so the caller
 * starts the second one only after onPos.
 */
#include "Game/Scripts/Exercise/HollinRestController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void HollinRestController::Reflect(Engine::Schema<HollinRestController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("posOnChair", &Self::posOnChair)
        .Field("posNearChair", &Self::posNearChair)
        .Field("posScales", &Self::posScales)
        .Method("MoveInPosChair", &Self::MoveInPosChair)
        .Method("MoveToScales", &Self::MoveToScales);
}

// Returns the length of one pass of the clip, looped or not. Without an animator it returns 0,
// which callers use as a zero wait.
float HollinRestController::Play(const char* name, bool loop)
{
    auto* figure = animator.Get();
    if (!figure) return 0;
    track = figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

// Waits for the same number of seconds as the tween lasts, not for the tween itself. With no
// figure or target it ends at once and the caller's sequence carries on.
Engine::Routine HollinRestController::MoveTo(const Engine::Ref<Engine::GameObject>& target, float seconds)
{
    auto* figure = animator.Get();
    auto* spot = target.Get();
    if (!figure || !spot) co_return;
    // The moves go to the skeleton's object, so the turn at the end can stay with this one.
    Engine::Tween::Move(figure->gameObject(), spot->Position(), seconds).SetEase(Engine::Ease::Linear);
    Engine::Seconds wait(seconds);
    co_await wait;
}

void HollinRestController::MoveInPosChair()
{
    StartRoutine(WalkIn());
}

void HollinRestController::MoveToScales()
{
    StartRoutine(GoToScales());
}

Engine::Routine HollinRestController::WalkIn()
{
    AudioController::PlaySound("walk_loop", StreamGroup::FX, effectVolume, true);
    Play("walk_tired", true);
    co_await MoveTo(posNearChair, walkInSeconds);
    // The walking sound loops, so it has to be stopped by hand when the walk is over.
    AudioController::StopSound("walk_loop", StreamGroup::FX);
    AudioController::PlaySound("sits_down", StreamGroup::FX, effectVolume);
    float sitting = Play("sits_down", false);
    // The slide onto the chair lasts as long as the sitting clip, so both end together.
    co_await MoveTo(posOnChair, sitting);
    Play("sit_down_severe_short_wind", true);
    onPos.Raise();
}

Engine::Routine HollinRestController::GoToScales()
{
    AudioController::PlaySound("sits_down", StreamGroup::FX, effectVolume);
    float rising = Play("sits_down_up", false);
    co_await MoveTo(posNearChair, rising);
    AudioController::PlaySound("run_single_loop", StreamGroup::FX, effectVolume, true);
    Play("runs_scales", true);
    co_await MoveTo(posScales, runSeconds);
    AudioController::StopSound("run_single_loop", StreamGroup::FX);
    AudioController::PlaySound("jump_comic", StreamGroup::FX, effectVolume);
    float up = Play("runs_scales_up", false);
    // Raised before the wait below, so listeners can act while the clip is still playing.
    scalesStart.Raise();
    Engine::Seconds landing(up);
    co_await landing;
    AudioController::PlaySound("joy", StreamGroup::FX);
    Engine::Seconds happy(Play("runs_scales_idle_happy", false));
    co_await happy;
    AudioController::StopSound("joy", StreamGroup::FX);
    float down = Play("runs_scales_down", false);
    scalesFinished.Raise();
    Engine::Seconds stepDown(down);
    co_await stepDown;
    // The turn waits until the step-down clip has run its full length.
    gameObject().SetEulerAngles({0, 180, 0});
    Play("idel", true);
}

ENGINE_REGISTER_COMPONENT(HollinRestController);

}  // namespace Game
