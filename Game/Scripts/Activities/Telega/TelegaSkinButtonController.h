#pragma once
// One skin button of the cart choice: a tap tells every listener which skin it shows.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class TelegaSkinButtonController : public Engine::Component {
    ENGINE_COMPONENT(TelegaSkinButtonController, Engine::Component)
public:
    static inline Engine::Event<int> tapOn;

    static void Reflect(Engine::Schema<TelegaSkinButtonController>& s)
    {
        s.Field("skinIndex", &Self::skinIndex).Method("OnTap", &Self::OnTap);
    }

    int skinIndex = 1;
    void OnTap() { tapOn.Raise(skinIndex); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
