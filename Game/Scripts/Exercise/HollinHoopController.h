#pragma once
// The hoop exercise: every turn of the circling finger keeps the hoop going and fills the indicator a little; a pause
// of 3 s drains it, and a full indicator ends the exercise.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/ExerciseFill.h"

namespace Game {

class HoopController;

class HollinHoopController : public Engine::Component {
    ENGINE_COMPONENT(HollinHoopController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;
    static ExerciseFillSettings Constants();

    Engine::Ref<HoopController> hoopController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    std::vector<Engine::Ref<Engine::GameObject>> dragPoses;
    std::vector<Engine::Vec3> dragPosesPositions;

    static void Reflect(Engine::Schema<HollinHoopController>& s);

    const ExerciseFill& Fill() const { return fill; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnFigureTap() { fill.OnGesture(); }

    ExerciseFill fill{Constants()};
};

}  // namespace Game
