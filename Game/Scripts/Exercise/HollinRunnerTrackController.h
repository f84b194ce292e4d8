#pragma once
// The running-track exercise: every tap makes Hollin run faster and fills the indicator; a pause of 3 s drains it; the
// runner says when the exercise is done.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Game {

class RunnerTrackController;

class HollinRunnerTrackController final
    : public ExerciseSceneController<HollinRunnerTrackController, RunnerTrackController> {
    ENGINE_COMPONENT(HollinRunnerTrackController, Engine::Component)
public:
    static ExerciseFillSettings Constants();

    Engine::Ref<RunnerTrackController> runnerTrackController;
    static constexpr const char* figureField = "runnerTrackController";
    static constexpr auto figure = &HollinRunnerTrackController::runnerTrackController;

protected:
    void OnEnable() override;

private:
    void OnFigureTap() { fill.OnGesture(); }
    void OnFigureFinished() { fill.Finish(); }
};

}  // namespace Game
