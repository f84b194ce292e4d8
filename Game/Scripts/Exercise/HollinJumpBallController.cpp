/*
 * Feeds the ball's taps to the shared fill and lets the ball's finished event, not a full
 * indicator, end the exercise.
 */
#include "Game/Scripts/Exercise/HollinJumpBallController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/JumpBallController.h"

namespace Game {

ExerciseFillSettings HollinJumpBallController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.01f;
    s.decay = 0.1f;
    s.period = 1;
    s.progressVoice = "6wj-238";
    s.progressAt = 0.2f;
    s.startVoices = {"6wj-237"};
    s.zoom = 0;
    s.finishOnFull = false;
    // With zoom at 0 the camera never travels home, which is what brings the hint back elsewhere,
    // so each gesture asks for it.
    s.hintAfterGesture = true;
    return s;
}

void HollinJumpBallController::OnEnable()
{
    ListenWhileEnabled(JumpBallController::tapOn, &Self::OnFigureTap);
    ListenWhileEnabled(JumpBallController::finished, &Self::OnFigureFinished);
}

ENGINE_REGISTER_COMPONENT(HollinJumpBallController);

}  // namespace Game
