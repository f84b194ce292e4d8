#pragma once
// Hollin on the exercise bike: circling pedals it, and the fuller the indicator the faster the
// pedals turn (the motion's pace is the value plus one). The first second after the start is
// ignored, so a finger already moving when the scene opens does not set it off.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class BikeController : public Engine::Component {
    ENGINE_COMPONENT(BikeController, Engine::Component)
public:
    static constexpr const char* loopSound = "SimulatorBike_slow";
    static constexpr float warmUpSeconds = 1;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    float startSpeed = 1;
    float speed = 1;
    bool finish = false;
    float lastDrag = 0;

    static void Reflect(Engine::Schema<BikeController>& s);

    void BackAction();
    void OnFinish();
    const ExerciseFigure& Figure() const { return figure; }

protected:
    void Awake() override { figure.animator = animator; }
    void OnEnable() override;
    void Start() override;

private:
    void OnCircle();
    void OnFilledValueChanged(float value) { speed = value + 1; }

    ExerciseFigure figure;
};

}  // namespace Game
