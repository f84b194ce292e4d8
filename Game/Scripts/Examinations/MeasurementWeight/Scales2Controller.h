#pragma once
// The dial display: the needle turns from 0 by `devisionStepAngle` degrees for every
// `devisionStep` of weight (clockwise with the defaults: a marked division every 5).

#include "Game/Scripts/Examinations/MeasurementWeight/AScaleController.h"

namespace Game {

class Scales2Controller : public AScaleController {
    ENGINE_COMPONENT(Scales2Controller, AScaleController)
public:
    static constexpr float turnSeconds = 1;

    Engine::Ref<Engine::GameObject> arrow;
    float devisionStepAngle = -25;
    float devisionStep = 5;

    static void Reflect(Engine::Schema<Scales2Controller>& s)
    {
        s.Field("arrow", &Self::arrow)
            .Field("devisionStepAngle", &Self::devisionStepAngle)
            .Field("devisionStep", &Self::devisionStep);
    }

    void ShowWeight(float weight) override;
    // Turns the object to `angle` about z, the whole way even past a full turn.
    void LookAtPoint(Engine::GameObject& object, float angle, float seconds);
    // The needle's angle for a weight.
    float AngleFor(float weight) const;
};

}  // namespace Game
