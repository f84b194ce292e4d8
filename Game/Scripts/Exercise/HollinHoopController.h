#pragma once
// The hoop exercise: every turn of the circling finger keeps the hoop going and fills the indicator a little; a pause
// of 3 s drains it, and a full indicator ends the exercise.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Game {

class HoopController;

class HollinHoopController final
    : public ExerciseSceneController<HollinHoopController, HoopController, ExerciseDragHint> {
    ENGINE_COMPONENT(HollinHoopController, Engine::Component)
public:
    static ExerciseFillSettings Constants();

    Engine::Ref<HoopController> hoopController;
    static constexpr const char* figureField = "hoopController";
    static constexpr auto figure = &HollinHoopController::hoopController;

protected:
    void OnEnable() override;

private:
    void OnFigureTap() { fill.OnGesture(); }
};

}  // namespace Game
