/*
 * Runs the fanning as a cycle of motions: rest, a lead-in, a loop, a closing motion and rest
 * again. Taps start it once start is set, BackAction and OnFinish lead to the close, and value
 * events store the pace as the value plus one. Delayed calls, timed by a motion's length, make the
 * steps that no event triggers.
 */
#include "Game/Scripts/Exercise/BlusetteRestController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Exercise/HollinRestController.h"
#include "Game/Scripts/Exercise/HollinRestSceneController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
constexpr float fanVolume = 0.8f;
}

void BlusetteRestController::Reflect(Engine::Schema<BlusetteRestController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("startSpeed", &Self::startSpeed)
        .Method("CanStart", &Self::CanStart)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

void BlusetteRestController::CanStart(bool)
{
    start = true;
}

void BlusetteRestController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::OnTap);
    ListenWhileEnabled(HollinRestSceneController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinRestController::scalesStart, &Self::OnScalesStart);
}

void BlusetteRestController::Start()
{
    speed = startSpeed;
    Play("veer_1", true);
}

float BlusetteRestController::Play(const char* name, bool loop)
{
    auto* figure = animator.Get();
    if (!figure) return 0;
    track = figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

// Reaches only the entry the latest Play stored, and does nothing before the first Play.
void BlusetteRestController::SetTimeScale(float scale)
{
    if (auto* entry = track.Get()) entry->timeScale = scale;
}

void BlusetteRestController::OnTap()
{
    if (!start || finish) return;
    // At speed 2 the indicator is full: the motion is left alone, but the tap is still announced
    // below.
    if (speed < 2) {
        // Each spell of fanning gets one lead-in: veerStarted stays set until BackAction finds the
        // value drained, and further taps only change the pace, to 1.5 at value 0.5.
        if (!veerStarted) {
            veerStarted = true;
            SetTimeScale(speed);
            float length = Play("veer_2", false);
            // The loop and its sound wait for the length of veer_2, which plays once and would
            // otherwise have nothing after it.
            DelayedCallHandler::Invoke(this,
                                       {this,
                                        [this] {
                                            AudioController::StopSound(fanSound, StreamGroup::FX);
                                            AudioController::PlaySound(fanSound, StreamGroup::FX, fanVolume, true);
                                            Play("veer_3", true);
                                        }},
                                       length);
        } else {
            SetTimeScale(speed);
        }
    }
    tapOn.Raise();
}

void BlusetteRestController::StopFanning()
{
    auto* figure = animator.Get();
    // Without this, repeated calls during the closing motion would restart it and queue another
    // return to rest.
    if (figure && figure->CurrentName(0) == "veer_4") return;
    float length = Play("veer_4", false);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    AudioController::StopSound(fanSound, StreamGroup::FX);
                                    Play("veer_1", true);
                                }},
                               length);
}

void BlusetteRestController::BackAction()
{
    if (speed > startSpeed) {
        SetTimeScale(speed);
        return;
    }
    // Lets the next tap begin with the lead-in again.
    veerStarted = false;
    speed = startSpeed;
    SetTimeScale(startSpeed);
    StopFanning();
}

void BlusetteRestController::OnFinish()
{
    // From here OnTap returns at once, so tapOn is no longer raised either.
    finish = true;
    start = true;
    SetTimeScale(startSpeed);
    StopFanning();
}

void BlusetteRestController::OnScalesStart()
{
    gameObject().SetEulerAngles({0, 0, 0});
}

ENGINE_REGISTER_COMPONENT(BlusetteRestController);

}  // namespace Game
