#pragma once
// The skipping-rope exercise: every jump Hollin makes on a tap fills the indicator a little, a
// pause drains it, and a full indicator ends the exercise.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"

namespace Game {

class JumpRopeController;

class HollinJumpRopeController : public Engine::Component {
    ENGINE_COMPONENT(HollinJumpRopeController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;
    static ExerciseFillSettings Constants();

    Engine::Ref<JumpRopeController> jumpRopeController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    Engine::Ref<Engine::GameObject> tappedGesture;

    static void Reflect(Engine::Schema<HollinJumpRopeController>& s);

    const ExerciseFill& Fill() const { return fill; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnTap() { fill.OnGesture(); }

    ExerciseFill fill{Constants()};
};

}  // namespace Game
