#include "Game/Scripts/Exercise/HollinBikeController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/BikeController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Exercise/ExerciseHints.h"

namespace Game {

ExerciseFillSettings HollinBikeController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.001f;
    s.decay = 0.01f;
    s.period = 0.3f;
    s.progressVoice = "6wj-215";
    s.progressAt = 0.5f;
    s.startVoices = {"6wj-244"};
    s.zoom = 0.9f;
    s.cameraPoint = {-0.54f, 0.24f, -10};
    return s;
}

void HollinBikeController::Reflect(Engine::Schema<HollinBikeController>& s)
{
    s.Field("bikeController", &Self::bikeController)
        .Field("indicatorPanel", &Self::indicatorPanel)
        .Field("filledIndicatorPanel", &Self::filledIndicatorPanel)
        .Field("dragPoses", &Self::dragPoses);
}

void HollinBikeController::Awake()
{
    fill.announce = [](float v) { filledValueChanged.Raise(v); };
    fill.decayed = [this] {
        if (auto* figure = bikeController.Get()) figure->BackAction();
    };
    fill.finishing = [this] {
        finished = true;
        if (auto* figure = bikeController.Get()) figure->OnFinish();
        Qel::AudioController::StopSound(BikeController::loopSound, Qel::StreamGroup::FX);
    };
    fill.idleHint = [this] { ExerciseHints::DragPath(dragPosesPositions); };
}

void HollinBikeController::OnEnable()
{
    ListenWhileEnabled(CircleGestureDetection::correctMovement, &Self::OnCircle);
}

void HollinBikeController::Start()
{
    dragPosesPositions = ExerciseHints::Positions(dragPoses);
    fill.Begin(*this, indicatorPanel.Get(), filledIndicatorPanel.Get());
}

void HollinBikeController::OnCircle()
{
    if (finished) return;
    fill.OnGesture();
}

ENGINE_REGISTER_COMPONENT(HollinBikeController);

}  // namespace Game
