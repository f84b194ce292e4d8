/*
 * Alternates two idle motions in an endless routine and interrupts it for a cheer when the
 * exercise value passes a threshold. Five exercises send the value itself and the ladder sends
 * bare steps, which are summed here; both end in OnFilledValueChanged. The routine's handle lets a
 * cheer or OnDisable stop the idling.
 */
#include "Game/Scripts/Exercise/BlusetteController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Exercise/HollinBikeController.h"
#include "Game/Scripts/Exercise/HollinHoopController.h"
#include "Game/Scripts/Exercise/HollinJumpBallController.h"
#include "Game/Scripts/Exercise/HollinJumpRopeController.h"
#include "Game/Scripts/Exercise/HollinLadderController.h"
#include "Game/Scripts/Exercise/HollinRunnerTrackController.h"

namespace Game {

void BlusetteController::Awake()
{
    animator = Engine::Ref<Engine::SkeletonAnimation>(GetComponent<Engine::SkeletonAnimation>());
}

void BlusetteController::OnEnable()
{
    ListenWhileEnabled(HollinJumpBallController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinBikeController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinHoopController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinJumpRopeController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinRunnerTrackController::filledValueChanged, &Self::OnFilledValueChanged);
    ListenWhileEnabled(HollinLadderController::filledValueIncreases, &Self::OnFilledValueIncreases);
}

void BlusetteController::OnDisable()
{
    StopRoutine(_randAnimations);
}

void BlusetteController::Start()
{
    Play("idel_hat", false);
    _randAnimations = StartRoutine(RandAnimations());
}

float BlusetteController::Play(const char* name, bool loop)
{
    auto* figure = animator.Get();
    if (!figure) return 0;
    track = figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

// Each wait lasts as long as the motion just started. The loop has no exit, so it runs until its
// handle is stopped.
Engine::Routine BlusetteController::RandAnimations()
{
    for (bool first = true;; first = !first) {
        Engine::Seconds wait(Play(first ? "idel_hat" : "idle_2_hat", false));
        co_await wait;
    }
}

void BlusetteController::Cheer(bool loop, float lengths)
{
    // The idle routine would replace the cheer at its next step, so it stops first and a new one
    // starts afterwards: a 1.5-second motion with lengths 2 holds it off for 3 seconds.
    StopRoutine(_randAnimations);
    float length = Play("idel_yes", loop);
    Qel::DelayedCallHandler::Invoke(this, {this, [this] { _randAnimations = StartRoutine(RandAnimations()); }},
                                    length * lengths);
}

// Tests run from the highest threshold down, and a call starts at most one cheer. Values rising
// through 0.4, 0.7 and 0.99 set good3, good2 and good1 in turn; the flags are not cleared when the
// value falls, so a refill brings no repeat.
void BlusetteController::OnFilledValueChanged(float v)
{
    if (v > nearlyFull && !good1) {
        good1 = true;
        Cheer(false, 1);
    } else if (v > twoThirds && !good2) {
        good2 = true;
        Cheer(true, 2);
    } else if (v > oneThird && !good3) {
        good3 = true;
        Cheer(false, 1);
    }
}

void BlusetteController::OnFilledValueIncreases()
{
    targetValue += HollinLadderController::step;
    OnFilledValueChanged(targetValue);
}

ENGINE_REGISTER_COMPONENT(BlusetteController);

}  // namespace Game
