#pragma once
// The base of the first cabinet's shelf buttons (and of the card scene's instrument buttons): a
// glow marks a button that wants a touch, a tap is taken once until the button is ready again, and
// a shelf button comes back when the toy it handed out returns. The click is bound to OnTap.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetToysTypes.h"

namespace Engine {
class Animator;
}

namespace Game {

class AbuttonFirstCabinetController : public Engine::Component {
    ENGINE_COMPONENT(AbuttonFirstCabinetController, Engine::Component)
public:
    // A shelf button has handed its toy out.
    static inline Engine::Event<FirstCabinetToysTypes> tapOnInventarPanelItem;
    static constexpr const char* shineTrigger = "Shine";
    static constexpr const char* idleTrigger = "Idle";

    FirstCabinetToysTypes type = FirstCabinetToysTypes::SHARMANKA;
    Engine::Ref<Engine::Animator> animator;
    bool canTap = true;

    // In the .cpp, where the referenced component types are complete.
    static void Reflect(Engine::Schema<AbuttonFirstCabinetController>& s);

    void OnTap();
    void Shine();
    void PostEventTapOnInventarPanelItem();

    virtual void OnTapAction();
    virtual void Hide() {}
    virtual void Show() {}

protected:
    void OnEnable() override;
    void Start() override { Shine(); }

private:
    void OnItemBack(FirstCabinetToysTypes returned);
};

}  // namespace Game
