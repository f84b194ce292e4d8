#pragma once
// The exercise-bike scene: every valid circling step of the finger fills the indicator a little,
// a pause of 0.3 s drains it, and a full indicator ends the exercise.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"

namespace Game {

class BikeController;

class HollinBikeController : public Engine::Component {
    ENGINE_COMPONENT(HollinBikeController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;
    static ExerciseFillSettings Constants();

    Engine::Ref<BikeController> bikeController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    std::vector<Engine::Ref<Engine::GameObject>> dragPoses;
    std::vector<Engine::Vec3> dragPosesPositions;
    bool finished = false;

    static void Reflect(Engine::Schema<HollinBikeController>& s);

    const ExerciseFill& Fill() const { return fill; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnCircle();

    ExerciseFill fill{Constants()};
};

}  // namespace Game
