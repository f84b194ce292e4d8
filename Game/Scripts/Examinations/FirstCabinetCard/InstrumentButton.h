#pragma once
// One of the card scene's two instrument buttons at the top: the border pictures or the print
// pictures. It can be tapped again and again; each tap announces which picture panel to open.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/FirstCabinet/AbuttonFirstCabinetController.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class InstrumentButton final : public AbuttonFirstCabinetController {
    ENGINE_COMPONENT(InstrumentButton, AbuttonFirstCabinetController)
public:
    static inline Engine::Event<int> tapOn;
    static constexpr int borders = 0;
    static constexpr int prints = 1;

    int indexPanel = 0;

    static void Reflect(Engine::Schema<InstrumentButton>& s) { s.Field("indexPanel", &Self::indexPanel); }

    void OnTapAction() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
