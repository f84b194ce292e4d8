#pragma once
// Hollin on the crossbar: each accepted tap is a pull-up, shown by a motion chosen by the progress
// since the last checkpoint and by both legs swinging; he sighs now and then, rests a moment at each
// checkpoint and drops down, out of breath, at the end.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFigure.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class LegController;

class LadderController : public Engine::Component {
    ENGINE_COMPONENT(LadderController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;
    // Declared for listeners; the scene decides the end.
    static inline Engine::Event<> finished;
    static constexpr float checkpointPause = 0.3f;
    static constexpr float legsHideShare = 0.4f;
    static constexpr float step = 0.01f;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::SpriteRenderer> ladder;
    Engine::Ref<LegController> leftLeg;
    Engine::Ref<LegController> rightLeg;
    bool canTap = true;
    bool finish = false;
    float indexRotation = 0.05f;
    float resetValue = 0.34f;
    float targetValue = 0;
    int countTap = 0;

    static void Reflect(Engine::Schema<LadderController>& s);

    // Taps on which he sighs (when no sigh plays yet).
    static bool SighsOn(int count);

    void ResetLegs();
    void OnFinish();
    void SighSound();
    const ExerciseFigure& Figure() const { return figure; }

protected:
    void Awake() override { figure.animator = animator; }
    void OnEnable() override;
    void Start() override;

private:
    void OnTap();
    void OnFilledValueIncreases();
    void OnFilledValueDecreases();
    void Turn(float value);
    void ChooseAnimation();
    void LegsToRest();

    ExerciseFigure figure;
};

}  // namespace Game
