#pragma once
// The rest scene after an exercise: Hollin sits down out of breath, the child taps Blusette to fan
// him until the rest indicator is full, Hollin weighs himself happily, and the circuit goes on to
// the map after the first exercise and back to the reception after the second.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class GameObject;
namespace UI {
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Game {

class BlusetteRestController;
class HollinRestController;

class HollinRestSceneController : public Engine::Component {
    ENGINE_COMPONENT(HollinRestSceneController, Engine::Component)
public:
    static inline Engine::Event<float> filledValueChanged;

    static constexpr float step = 0.05f;
    static constexpr float period = 1;
    static constexpr float oneSeconds = 2.8f;
    static constexpr float voiceGap = 0.2f;
    // Exercises in one circuit before it returns to the reception.
    static constexpr int exercisesPerCircuit = 2;

    Engine::Ref<BlusetteRestController> blusetteController;
    Engine::Ref<HollinRestController> hollinController;
    Engine::Ref<Engine::UI::RectTransform> indicatorPanel;
    Engine::Ref<Engine::UI::Slider> filledIndicatorPanel;
    Engine::Ref<Engine::GameObject> one;
    Engine::Ref<Engine::GameObject> tappedGesture;

    static void Reflect(Engine::Schema<HollinRestSceneController>& s);

    float Value() const { return value; }
    bool Rested() const { return rested; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnBlusetteTap();
    void OnPos();
    void OnScalesStart();
    void OnScalesFinished();
    void EndFanning();
    void Show();
    void TapHint();
    Engine::Routine BackAction();

    Engine::RoutineHandle decay;
    float value = 0;
    bool rested = false;
    bool leaving = false;
};

}  // namespace Game
