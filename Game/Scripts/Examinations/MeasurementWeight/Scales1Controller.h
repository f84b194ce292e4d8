#pragma once
// The sliding-pointer display: the pointer moves left along the scale's window, a hundredth of a
// unit for every unit of weight.

#include "Game/Scripts/Examinations/MeasurementWeight/AScaleController.h"

namespace Game {

class Scales1Controller : public AScaleController {
    ENGINE_COMPONENT(Scales1Controller, AScaleController)
public:
    static constexpr float moveSeconds = 1;
    static constexpr float unitsPerWeight = -0.01f;

    Engine::Ref<Engine::GameObject> arrow;

    static void Reflect(Engine::Schema<Scales1Controller>& s) { s.Field("arrow", &Self::arrow); }

    void ShowWeight(float weight) override;
};

}  // namespace Game
