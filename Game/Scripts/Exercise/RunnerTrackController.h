#pragma once
// Hollin on the running track: the first tap sets him off, and every tap after keeps him running,
// from a jog to a sprint as the indicator fills; the first tap after it is full ends the run.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class RunnerTrackController : public Engine::Component {
    ENGINE_COMPONENT(RunnerTrackController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;
    static inline Engine::Event<> finished;
    static const std::vector<ExerciseBand>& Bands();

    Engine::Ref<Engine::SkeletonAnimation> animator;
    float startSpeed = 0;
    float speed = 0;
    bool finish = false;
    bool runStarted = false;

    static void Reflect(Engine::Schema<RunnerTrackController>& s);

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

    ExerciseFigure figure;
};

}  // namespace Game
