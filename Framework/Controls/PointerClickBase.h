#pragma once
// The base of anything that reacts to a click of the pointer on an interface object: Click runs
// only while the object's control, if it has one, is interactable, so a greyed-out button stays
// quiet whatever else listens on it.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"

namespace Engine::UI {
class Selectable;
}

namespace Qel {

class PointerClickBase : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(PointerClickBase, Engine::Component)
public:
    Engine::Ref<Engine::UI::Selectable> selectable;

    void OnPointerClick(Engine::PointerEventData& e) final;

protected:
    virtual void Click(Engine::PointerEventData& e) = 0;
    // Derived classes that wake too call this first.
    void Awake() override;
};

}  // namespace Qel
