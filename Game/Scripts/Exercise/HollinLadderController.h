#pragma once
// The crossbar exercise, whose indicator counts down: it starts full, every pull-up lowers it, and
// the checkpoints at two thirds, one third and empty each burst with colour. A pause lets the
// indicator climb back, but never above the last checkpoint reached.

#include "Game/Scripts/Exercise/ExerciseSceneController.h"

namespace Engine {
class ParticleSystem;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game {

class LadderController;

class HollinLadderController final
    : public ExerciseSceneController<HollinLadderController, LadderController, ExerciseTapHint, Engine::UI::Image> {
    ENGINE_COMPONENT(HollinLadderController, Engine::Component)
public:
    // Each accepted pull-up: the exercise's progress grows.
    static inline Engine::Event<> filledValueIncreases;
    // Each step the indicator climbs back.
    static inline Engine::Event<> filledValueDecreases;
    // Declared for listeners, as `filledValueChanged` is; the crossbar tells its progress through
    // the two events above.
    static inline Engine::Event<> valueFreezed;

    static constexpr float step = 0.01f;
    static constexpr float pauseSeconds = 1;
    static constexpr float climbSeconds = 0.1f;
    static constexpr float firstCheckpoint = 0.66f;
    static constexpr float secondCheckpoint = 0.33f;
    // Above this while climbing back, the progress voice may come again.
    static constexpr float voiceRearm = 0.9f;
    static ExerciseFillSettings Constants();

    Engine::Ref<LadderController> ladderController;
    static constexpr const char* figureField = "ladderController";
    static constexpr auto figure = &HollinLadderController::ladderController;
    Engine::Ref<Engine::ParticleSystem> orangeIndicator;
    Engine::Ref<Engine::ParticleSystem> yellowIndicator;
    Engine::Ref<Engine::ParticleSystem> greenIndicator;
    float freezedValue = 1;

    static void Reflect(Engine::Schema<HollinLadderController>& s);

    float FillAmount() const;
    // The crossbar fills its own way: only the hint is wired to the shared fill.
    void WireFill() { WireHint(); }

protected:
    void OnEnable() override;

private:
    void OnLadderControllerTap();
    void SetFill(float amount);
    void Burst(const Engine::Ref<Engine::ParticleSystem>& particles);
    Engine::Routine BackAction();
};

}  // namespace Game
