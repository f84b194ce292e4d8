#include "Game/Scripts/Exercise/HollinJumpBallController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/ExerciseHints.h"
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
    s.hintAfterGesture = true;
    return s;
}

void HollinJumpBallController::Reflect(Engine::Schema<HollinJumpBallController>& s)
{
    s.Field("jumpBallController", &Self::jumpBallController)
        .Field("indicatorPanel", &Self::indicatorPanel)
        .Field("filledIndicatorPanel", &Self::filledIndicatorPanel)
        .Field("tappedGesture", &Self::tappedGesture);
}

void HollinJumpBallController::Awake()
{
    fill.Follow(filledValueChanged, jumpBallController);
    fill.idleHint = [this] { ExerciseHints::Tap(tappedGesture); };
}

void HollinJumpBallController::OnEnable()
{
    ListenWhileEnabled(JumpBallController::tapOn, &Self::OnFigureTap);
    ListenWhileEnabled(JumpBallController::finished, &Self::OnFigureFinished);
}

void HollinJumpBallController::Start()
{
    fill.Begin(*this, indicatorPanel.Get(), filledIndicatorPanel.Get());
}

ENGINE_REGISTER_COMPONENT(HollinJumpBallController);

}  // namespace Game
