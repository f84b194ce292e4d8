#pragma once
// The hopper-ball exercise: every tap makes Hollin bounce and fills the indicator; a pause drains it; the ball itself
// says when the exercise is done. The camera stays where it is.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Game {

class JumpBallController;

class HollinJumpBallController final : public ExerciseSceneController<HollinJumpBallController, JumpBallController> {
    ENGINE_COMPONENT(HollinJumpBallController, Engine::Component)
public:
    static ExerciseFillSettings Constants();

    Engine::Ref<JumpBallController> jumpBallController;
    static constexpr const char* figureField = "jumpBallController";
    static constexpr auto figure = &HollinJumpBallController::jumpBallController;

protected:
    void OnEnable() override;

private:
    void OnFigureTap() { fill.OnGesture(); }
    void OnFigureFinished() { fill.Finish(); }
};

}  // namespace Game
