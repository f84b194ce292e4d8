#pragma once
// Hollin with the hoop: circling the finger picks the hoop up and keeps it going round his waist,
// the motion chosen by the indicator's band and the hoop's pace creeping up with every turn.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class HoopController : public Engine::Component {
    ENGINE_COMPONENT(HoopController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;
    // Declared for listeners; the hoop's end comes from the scene.
    static inline Engine::Event<> finished;
    static const std::vector<ExerciseBand>& Bands();

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> hoop;
    float startSpeed = 0;
    float speed = 0;
    bool finish = false;
    bool hupStarted = false;
    float targetAnimationSpeed = 0.3f;

    static void Reflect(Engine::Schema<HoopController>& s);

    // The value scaled into min..max and held there.
    static float NormalizeValue(float value, float max, float min);
    static void StopSounds();

    void BackAction();
    void OnFinish();
    const ExerciseFigure& Figure() const { return figure; }

protected:
    void Awake() override { figure.animator = animator; }
    void OnEnable() override;
    void Start() override;

private:
    void OnCircle();
    void OnFilledValueChanged(float value);
    void ShowHoop(bool show);

    ExerciseFigure figure;
};

}  // namespace Game
