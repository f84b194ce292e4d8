#pragma once
// The skipping-rope exercise: every jump Hollin makes on a tap fills the indicator a little, a
// pause drains it, and a full indicator ends the exercise.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Game {

class JumpRopeController;

class HollinJumpRopeController final : public ExerciseSceneController<HollinJumpRopeController, JumpRopeController> {
    ENGINE_COMPONENT(HollinJumpRopeController, Engine::Component)
public:
    static ExerciseFillSettings Constants();

    Engine::Ref<JumpRopeController> jumpRopeController;
    static constexpr const char* figureField = "jumpRopeController";
    static constexpr auto figure = &HollinJumpRopeController::jumpRopeController;

protected:
    void OnEnable() override;

private:
    void OnTap() { fill.OnGesture(); }
};

}  // namespace Game
