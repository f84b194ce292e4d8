#pragma once
// The measuring slider that the child lowers onto the patient's head. It cannot go below the
// patient's height: reaching it, the slider locks there, the nurse announces the measuring and
// then the verdict of the patient's height band, the patient reacts and the scene ends.
// The slider's pointer-down, pointer-up and value-changed events are bound to BtnDown, BtnUp and
// ValueChange in the scene.

#include <string_view>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game {

class RulerController : public Engine::Component {
    ENGINE_COMPONENT(RulerController, Engine::Component)
public:
    // The verdict has been spoken and the patient reacts: the examination ends.
    static inline Engine::Event<> final;

    struct Verdict {
        std::string_view voice;
        bool joyful = false;
    };
    // The line and the reaction for a height, by its band.
    static Verdict VerdictFor(int height);

    Engine::Ref<Engine::UI::Text> txtValueHeight;
    Engine::Ref<Engine::UI::Slider> sliderValueHeight;

    static void Reflect(Engine::Schema<RulerController>& s);

    void BtnDown();
    void BtnUp();
    void ValueChange();
    bool Locked() const { return locked; }

private:
    void OnMeasured();

    bool locked = false;
    bool verdictGiven = false;
};

}  // namespace Game
