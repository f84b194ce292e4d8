#pragma once
// A full-screen interface blocker that announces itself: while one is on, the game knows its
// canvas is locked, and a tap on it is reported.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Framework/Events/SafeEvent.h"

namespace Qel {

class CanvasBlocker : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(CanvasBlocker, Engine::Component)
public:
    static inline SafeEvent<void(bool)> OnCanvasLocked;
    static inline SafeEvent<void()> OnClick;
    static void Reflect(Engine::Schema<CanvasBlocker>&) {}
    void OnPointerClick(Engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Qel
