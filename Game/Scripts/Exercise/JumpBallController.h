#pragma once
// Hollin on the hopper ball: each tap is a bounce, the bounce chosen by the indicator's band, and
// the first tap after the indicator is full ends the exercise.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class JumpBallController : public Engine::Component {
    ENGINE_COMPONENT(JumpBallController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;
    static inline Engine::Event<> finished;
    static const std::vector<ExerciseBand>& Bands();

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> ball;
    float startSpeed = 0;
    float speed = 0;
    bool finish = false;
    bool jumpBallStarted = false;

    static void Reflect(Engine::Schema<JumpBallController>& s);

    void BackAction();
    void OnFinish();
    const ExerciseFigure& Figure() const { return figure; }

protected:
    void Awake() override { figure.animator = animator; }
    void OnEnable() override;
    void Start() override;

private:
    void OnTap();
    void OnFilledValueChanged(float value) { speed = value; }
    void ChooseBand();
    void StopAndThen(const char* idle, bool loop);

    ExerciseFigure figure;
};

}  // namespace Game
