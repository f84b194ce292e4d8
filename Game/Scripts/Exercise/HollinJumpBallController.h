#pragma once
// The hopper-ball exercise: every tap makes Hollin bounce and fills the indicator; a pause drains it; the ball itself
// says when the exercise is done. The camera stays where it is.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"

namespace Game {

class JumpBallController;

class HollinJumpBallController : public Engine::Component {
    ENGINE_COMPONENT(HollinJumpBallController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;
    static ExerciseFillSettings Constants();

    Engine::Ref<JumpBallController> jumpBallController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    Engine::Ref<Engine::GameObject> tappedGesture;

    static void Reflect(Engine::Schema<HollinJumpBallController>& s);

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
