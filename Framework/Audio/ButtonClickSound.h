#pragma once
// Put on a clickable interface object: each click plays the project's click sound (it plays on
// through a paused listener) and gives a short vibration.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel {

class ButtonClickSound : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(ButtonClickSound, Engine::Component)
public:
    static void Reflect(Engine::Schema<ButtonClickSound>& s);
    void OnPointerClick(Engine::PointerEventData& e) override;
    void Play();
};

}  // namespace Qel
