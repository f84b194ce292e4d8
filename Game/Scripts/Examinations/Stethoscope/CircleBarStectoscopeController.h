#pragma once
// The listening bar: a panel at the top whose slider fills in 2 s while the stethoscope rests on
// a zone; full, it hides, empties and raises filled.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class RectTransform;
class Slider;
}  // namespace Engine::UI

namespace Game {

class CircleBarStectoscopeController : public Engine::Component {
    ENGINE_COMPONENT(CircleBarStectoscopeController, Engine::Component)
public:
    static inline Engine::Event<> filled;

    static constexpr float fillSeconds = 2;
    static constexpr float slideSeconds = 0.2f;
    static constexpr float shownY = 0;
    static constexpr float hiddenY = 115;

    Engine::Ref<Engine::UI::Slider> bar;

    static void Reflect(Engine::Schema<CircleBarStectoscopeController>& s);

    void Fill();
    void ResetFill();
    void Show(bool show);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::RectTransform> transf;
};

}  // namespace Game
