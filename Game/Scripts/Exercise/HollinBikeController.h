#pragma once
// The exercise-bike scene: every valid circling step of the finger fills the indicator a little,
// a pause of 0.3 s drains it, and a full indicator ends the exercise.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Game {

class BikeController;

class HollinBikeController final
    : public ExerciseSceneController<HollinBikeController, BikeController, ExerciseDragHint> {
    ENGINE_COMPONENT(HollinBikeController, Engine::Component)
public:
    static ExerciseFillSettings Constants();
    bool finished = false;

    Engine::Ref<BikeController> bikeController;
    static constexpr const char* figureField = "bikeController";
    static constexpr auto figure = &HollinBikeController::bikeController;

    // The usual wiring, with the bike's own ending.
    void WireFill();

protected:
    void OnEnable() override;

private:
    void OnCircle();
};

}  // namespace Game
