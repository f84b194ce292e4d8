/*
 * Plays the opening as a chain of three routines, each starting the next: Blusette's walk,
 * Hollin's visit to the scales, and the change to the map. Blusette's move runs beside the chain
 * and settles her into idling through its own callback. Everything else is paced by fixed seconds
 * or by the length of the clip being played. Start resets the circuit's count before any of it
 * begins.
 */
#include "Game/Scripts/Exercise/HollinStartCutSceneController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/PlayingSound.h"
#include "Framework/Scenes/TransitionHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void HollinStartCutSceneController::Reflect(Engine::Schema<HollinStartCutSceneController>& s)
{
    s.Field("blusetteAnimator", &Self::blusetteAnimator)
        .Field("hollinAnimator", &Self::hollinAnimator)
        .Field("startPosBlusette", &Self::startPosBlusette)
        .Field("startPosHollin", &Self::startPosHollin)
        .Field("posScales", &Self::posScales)
        .Field("scales", &Self::scales);
}

void HollinStartCutSceneController::Start()
{
    // Every circuit is two exercises: one left half-way through the home button would otherwise
    // make the next circuit end after its first exercise.
    if (auto* state = MainGameController::Instance()) state->countHollinTraining = 0;
    AudioController::PlayVoice("6wj-232", 1, false);
    StartRoutine(StartGo());
}

// Gives the clip's length for the caller to wait on, or 0 when there is no figure.
float HollinStartCutSceneController::PlayHollin(const char* name, bool loop)
{
    auto* figure = hollinAnimator.Get();
    if (!figure) return 0;
    trackHollin = figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

// Blusette walks from 0 to 2 s. Hollin sets off at 1 s, reaches his first spot at 3 s and the
// scales at 5 s. If she or her spot is not set, he still goes after the delay.
Engine::Routine HollinStartCutSceneController::StartGo()
{
    if (auto* coach = blusetteAnimator.Get(); coach && startPosBlusette) {
        trackBlusette = coach->SetAnimation(0, "walk", true);
        // The callback comes two seconds later, so it holds a reference it can check instead of
        // the bare pointer.
        Engine::Ref<Engine::SkeletonAnimation> ref(coach);
        Engine::Tween::Move(coach->gameObject(), startPosBlusette->Position(), walkSeconds).OnComplete([this, ref] {
            if (auto* c = ref.Get()) trackBlusette = c->SetAnimation(0, "idel", true);
        });
    }
    Engine::Seconds wait(hollinDelay);
    co_await wait;
    StartRoutine(HollinGo());
}

Engine::Routine HollinStartCutSceneController::HollinGo()
{
    auto* hollin = hollinAnimator.Get();
    // All three are required: returning here also skips NextPart, and with it the change to the
    // map.
    if (!hollin || !startPosHollin || !posScales) co_return;
    auto& body = hollin->gameObject();
    PlayHollin("walk", true);
    Engine::Tween::Move(body, startPosHollin->Position(), walkSeconds);
    Engine::Seconds walk(walkSeconds);
    co_await walk;

    AudioController::PlaySound("run_single_loop", StreamGroup::FX, effectVolume, true);
    PlayHollin("runs_scales", true);
    Engine::Tween::Move(body, posScales->Position(), walkSeconds);
    Engine::Seconds run(walkSeconds);
    co_await run;

    AudioController::StopSound("run_single_loop", StreamGroup::FX);
    AudioController::PlaySound("jump_comic", StreamGroup::FX, effectVolume);
    // The scales object stays hidden for exactly the three clips below and returns before he
    // idles.
    if (auto* s = scales.Get()) s->SetActive(false);
    // The order matters: each clip is started and then waited out by its own length before the
    // next replaces it on track 0.
    for (auto* step : {"runs_scales_up", "runs_scales_idle_grief", "runs_scales_down"}) {
        Engine::Seconds length(PlayHollin(step, false));
        co_await length;
    }
    body.SetEulerAngles({0, 180, 0});
    if (auto* s = scales.Get()) s->SetActive(true);
    PlayHollin("idel", true);
    StartRoutine(NextPart());
}

// The voice handle converts to the number of seconds to wait, so the scene changes after the line.
Engine::Routine HollinStartCutSceneController::NextPart()
{
    auto voice = AudioController::PlayVoice("6wj-233", 1, false);
    Engine::Seconds rest(static_cast<float>(voice));
    co_await rest;
    // The child may have gone home while the line played; that way out stands, and this one,
    // which would be refused, is not asked for.
    if (SceneLoader::IsLoadingLevel()) co_return;
    SceneLoader::SwitchToScene(Scenes::HollinMap, Qel::TransitionMethod::None, -1)
        ->FadeInDuration(0)
        .FadeOutDuration(0);
}

ENGINE_REGISTER_COMPONENT(HollinStartCutSceneController);

}  // namespace Game
