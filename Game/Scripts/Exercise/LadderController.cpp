/*
 * Keeps taps and progress apart: an accepted tap is only counted and passed on through tapOn,
 * while the rise and fall events of HollinLadderController move targetValue, turn the legs and
 * pick the motion. ResetLegs and OnFinish both go through LegsToRest, which zeroes the progress
 * and shuts out taps. ResetLegs opens them again after a pause; OnFinish also sets finish, which
 * this code does not clear.
 */
#include "Game/Scripts/Exercise/LadderController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Exercise/HollinLadderController.h"
#include "Game/Scripts/Exercise/LegController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr const char* hanging = "ladder_0";
constexpr const char* dropDown = "ladder_dawn";
}  // namespace

void LadderController::Reflect(Engine::Schema<LadderController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("ladder", &Self::ladder)
        .Field("leftLeg", &Self::leftLeg)
        .Field("rightLeg", &Self::rightLeg)
        .Method("ResetLegs", &Self::ResetLegs)
        .Method("OnFinish", &Self::OnFinish)
        .Method("SighSound", &Self::SighSound);
}

bool LadderController::SighsOn(int count)
{
    // Both ends of a range count: tap 7 sighs, taps 8 to 19 do not, and from 100 on none does.
    return (count >= 4 && count <= 7) || (count >= 20 && count <= 27) || (count >= 40 && count <= 49) ||
           (count >= 90 && count <= 99);
}

void LadderController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::OnTap);
    ListenWhileEnabled(HollinLadderController::filledValueIncreases, &Self::OnFilledValueIncreases);
    ListenWhileEnabled(HollinLadderController::filledValueDecreases, &Self::OnFilledValueDecreases);
}

void LadderController::Start()
{
    figure.Play(hanging, true);
}

void LadderController::OnTap()
{
    // A refused tap is neither counted nor raised, so listeners of tapOn hear of accepted taps
    // only.
    if (finish || !canTap) return;
    ++countTap;
    if (SighsOn(countTap)) SighSound();
    tapOn.Raise();
}

void LadderController::SighSound()
{
    if (!AudioController::IsSoundPlaying("sigh", StreamGroup::FX)) AudioController::PlaySound("sigh", StreamGroup::FX);
}

void LadderController::OnFilledValueIncreases()
{
    targetValue += step;
    Turn(indexRotation);
    ChooseAnimation();
}

void LadderController::OnFilledValueDecreases()
{
    targetValue -= step;
    Turn(-indexRotation);
    ChooseAnimation();
}

void LadderController::Turn(float value)
{
    // With the default indexRotation of 0.05 and a leg's rotationSpeed of 40, one step turns the
    // leg by 2 degrees.
    if (auto* leg = leftLeg.Get()) leg->Rotate(value);
    if (auto* leg = rightLeg.Get()) leg->Rotate(value);
}

void LadderController::ChooseAnimation()
{
    // Each band includes its lower limit and not its upper one. Outside them nothing is played, so
    // a fall to -0.01 just after a checkpoint leaves the current motion running.
    if (targetValue >= 0 && targetValue < 0.1f)
        figure.PlayUnlessCurrent("ladder_1", true);
    else if (targetValue >= 0.1f && targetValue < 0.2f)
        figure.PlayUnlessCurrent("ladder_2", true);
    else if (targetValue >= 0.2f && targetValue < resetValue)
        figure.PlayUnlessCurrent("ladder_3", true);
}

void LadderController::LegsToRest()
{
    if (auto* leg = leftLeg.Get()) leg->ResetRotation();
    if (auto* leg = rightLeg.Get()) leg->ResetRotation();
    targetValue = 0;
    canTap = false;
}

void LadderController::ResetLegs()
{
    LegsToRest();
    figure.PlayUnlessCurrent(hanging, true);
    Qel::DelayedCallHandler::Invoke(this, {this, [this] { canTap = true; }}, checkpointPause);
}

void LadderController::OnFinish()
{
    // Set apart from canTap because the delayed call of a recent ResetLegs may still turn canTap
    // on; finish keeps OnTap shut even then.
    finish = true;
    LegsToRest();
    // A repeated call during the drop must not restart it or schedule the steps below twice.
    if (figure.IsCurrent(dropDown)) return;
    // Both later steps are timed from this length: for a drop of 1.5 the legs go at 0.6, and the
    // bar and the breathing come at 1.5.
    float length = figure.Play(dropDown, false);
    ExerciseFigure::After(this, length * legsHideShare, [this] {
        if (auto* leg = leftLeg.Get()) leg->Disable();
        if (auto* leg = rightLeg.Get()) leg->Disable();
    });
    ExerciseFigure::After(this, length, [this] {
        if (auto* bar = ladder.Get()) bar->SetEnabled(true);
        figure.Play("breathes", true);
    });
}

ENGINE_REGISTER_COMPONENT(LadderController);

}  // namespace Game
