#pragma once
// The running-track exercise: every tap makes Hollin run faster and fills the indicator; a pause of 3 s drains it; the
// runner says when the exercise is done.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"

namespace Game {

class RunnerTrackController;

class HollinRunnerTrackController : public Engine::Component {
    ENGINE_COMPONENT(HollinRunnerTrackController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;
    static ExerciseFillSettings Constants();

    Engine::Ref<RunnerTrackController> runnerTrackController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    Engine::Ref<Engine::GameObject> tappedGesture;

    static void Reflect(Engine::Schema<HollinRunnerTrackController>& s);

    const ExerciseFill& Fill() const { return fill; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnFigureTap() { fill.OnGesture(); }
    void OnFigureFinished() { fill.Finish(); }

    ExerciseFill fill{Constants()};
};

}  // namespace Game
