#pragma once
// The way into the developer menu: a marked object of a scene counts quick taps, and the sixth
// within eight seconds replaces the scene with an empty one that asks for the access code. The
// code is the device setting "accessCode"; with none set the gate stays shut and taps do nothing.

#include <string>

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Framework/Events/SafeEvent.h"

namespace Engine::UI {
class RectTransform;
}

namespace Qel {

class HiddenInformation : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(HiddenInformation, Engine::Component)
public:
    static constexpr int tapsToOpen = 6;
    static constexpr float tapWindowSeconds = 8;
    static constexpr const char* accessCodeSetting = "accessCode";
    static constexpr const char* menuScene = "HiddenMenu";

    bool active = true;
    int clicksInRow = 0;

    static void Reflect(Engine::Schema<HiddenInformation>& s) { s.Field("active", &Self::active); }

    void OnPointerClick(Engine::PointerEventData& e) override;
    void ClearCountClicks() { clicksInRow = 0; }

    // False, doing nothing, when no access code is set.
    static bool ShowAccessWindow();
    // The menu itself, on a new canvas; closing it loads `backToSceneName`.
    static void ShowWindow(const std::string& backToSceneName);
    // Games may add rows to the menu's control column.
    static SafeEvent<void(Engine::UI::RectTransform&)>& onCreateGUI();
    static bool IsOpened();
    static void SetOpened(bool opened);

private:
    Engine::RoutineHandle reset;
};

}  // namespace Qel
