#pragma once
// Hollin with the skipping rope: each tap is a jump, and the fuller the indicator, the faster the
// rope turns (the motion's pace is the value plus one). It hands the taps on to the scene.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class JumpRopeController : public Engine::Component {
    ENGINE_COMPONENT(JumpRopeController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    float startSpeed = 1;
    float speed = 1;
    bool finish = false;

    static void Reflect(Engine::Schema<JumpRopeController>& s);

    void BackAction();
    void OnFinish();
    const ExerciseFigure& Figure() const { return figure; }

protected:
    void Awake() override { figure.animator = animator; }
    void OnEnable() override;
    void Start() override;

private:
    void OnTap();
    void OnFilledValueChanged(float value) { speed = value + 1; }

    ExerciseFigure figure;
};

}  // namespace Game
