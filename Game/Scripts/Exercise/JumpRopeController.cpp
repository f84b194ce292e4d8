/*
 * Switches Hollin between a waiting, a jumping and a final rope motion, using the clip now playing
 * as the state. Taps start the jumping and set its pace; BackAction slows it and returns him to
 * waiting once speed is down to startSpeed. The looping sound belongs to the jumping clip, so it
 * starts and stops with it. OnFinish closes the exercise to further taps.
 */
#include "Game/Scripts/Exercise/JumpRopeController.h"

#include "Engine/Animation/SkeletonAnimation.h"

#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/HollinJumpRopeController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr const char* loopSound = "jumping_loop";
}

void JumpRopeController::Reflect(Engine::Schema<JumpRopeController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("startSpeed", &Self::startSpeed)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

void JumpRopeController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::OnTap);
    ListenWhileEnabled(HollinJumpRopeController::filledValueChanged, &Self::OnFilledValueChanged);
}

void JumpRopeController::Start()
{
    speed = startSpeed;
    figure.Play("skakalka_1", true);
}

void JumpRopeController::OnTap()
{
    if (finish) return;
    // At 2 and above the clip and its pace stay as they are, but the tap is still announced below.
    if (speed < 2) {
        // Starting clip and sound only on the change keeps quick taps from restarting them.
        if (!figure.IsCurrent("skakalka_3")) {
            AudioController::PlaySound(loopSound, StreamGroup::FX, ExerciseFigure::loopVolume, true);
            figure.Play("skakalka_3", true);
        }
        figure.SetTimeScale(speed);
    }
    tapOn.Raise();
}

// Above startSpeed he keeps jumping at the current pace. At or below it, speed is held at
// startSpeed and he goes back to waiting.
void JumpRopeController::BackAction()
{
    if (speed > startSpeed) {
        figure.SetTimeScale(speed);
        return;
    }
    speed = startSpeed;
    figure.SetTimeScale(startSpeed);
    if (!figure.IsCurrent("skakalka_1")) {
        AudioController::StopSound(loopSound, StreamGroup::FX);
        figure.Play("skakalka_1", true);
    }
}

void JumpRopeController::OnFinish()
{
    // Set before anything else, so OnTap ignores taps even when the final clip is already playing.
    finish = true;
    figure.SetTimeScale(startSpeed);
    if (figure.IsCurrent("skakalka_5")) return;
    AudioController::StopSound(loopSound, StreamGroup::FX);
    figure.Play("skakalka_5", true);
}

ENGINE_REGISTER_COMPONENT(JumpRopeController);

}  // namespace Game
