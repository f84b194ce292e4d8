/*
 * Supplies the running track's settings to the shared exercise scene and listens to the runner's
 * two static events. A tap is passed to the fill as a gesture, and the runner's finish ends it.
 */
#include "Game/Scripts/Exercise/HollinRunnerTrackController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/RunnerTrackController.h"

namespace Game {

ExerciseFillSettings HollinRunnerTrackController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.01f;
    s.decay = 0.1f;
    s.progressVoice = "6wj-238";
    s.progressAt = 0.2f;
    s.startVoices = {"6wj-237"};
    s.period = 3;
    s.zoom = 0.9f;
    s.cameraPoint = {-0.54f, 0.24f, -10};
    // A full indicator does not end this exercise; the ending comes from the runner's own event
    // through OnFigureFinished.
    s.finishOnFull = false;
    return s;
}

void HollinRunnerTrackController::OnEnable()
{
    ListenWhileEnabled(RunnerTrackController::tapOn, &Self::OnFigureTap);
    ListenWhileEnabled(RunnerTrackController::finished, &Self::OnFigureFinished);
}

ENGINE_REGISTER_COMPONENT(HollinRunnerTrackController);

}  // namespace Game
