/*
 * Runs two clocks from the same start: a tween that rolls the cart in and ends in Arrived, and a
 * wait that leads to the next scene. Start has to find the patient first, since Arrived tells it
 * to get up.
 */
#include "Game/Scripts/Activities/Telega/BeforeRavavevovoController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/Telega/APersTelegaChooseController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void BeforeRavavevovoController::Start()
{
    GetCharacters();
    if (auto figure = SetCharacter())
        targetChar = Engine::Ref<APersTelegaChooseController>(figure->GetComponent<APersTelegaChooseController>());
    StartRoutine(Action());
}

Engine::Routine BeforeRavavevovoController::Action()
{
    auto rolling = AudioController::PlaySound("telega_run_loop", StreamGroup::FX, 0.4f, true);
    if (auto* group = cartGroup.Get()) {
        Engine::Ref<BeforeRavavevovoController> self(this);
        Engine::Tween::MoveX(*group, arrivalX, rollSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLink(*group)
            .OnComplete([self, rolling]() mutable {
                rolling.Stop();
                if (auto* me = self.Get()) me->Arrived();
            });
    }
    // The roll is not awaited, so this time counts from its start: of the 4.5 s, 2 go to rolling
    // and 2.5 are left for the patient to get off.
    auto stay = Engine::Seconds(switchAfter);
    co_await stay;
    SceneLoader::LeaveTo(Scenes::Ravavevovo);
}

void BeforeRavavevovoController::Arrived()
{
    // Hosts that are not wired are skipped one by one, so the others still stand up.
    for (auto* host : {tibbo.Get(), wendle.Get(), blusette.Get()})
        if (host) host->SetAnimation(0, "idel_hat", true);
    if (auto* cart = telega.Get()) cart->SetAnimation(0, "run_telega_0", true);
    if (auto* patient = targetChar.Get()) patient->Up();
}

ENGINE_REGISTER_COMPONENT(BeforeRavavevovoController);

}  // namespace Game
