#pragma once
// The base of the injections scene's tool buttons: a glow ("Shine") marks the tool to use next,
// and two class-wide events carry the tapped tool's operation, or a picked variant (a plaster or a
// stamp picture) with it. The button's click is bound to OnTap in the scene.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Injection/InjectionOperationType.h"

namespace Engine {
class Animator;
struct Sprite;
}  // namespace Engine

namespace Game {

class AButtonInjectionController : public Engine::Component {
    ENGINE_COMPONENT(AButtonInjectionController, Engine::Component)
public:
    static inline Engine::Event<InjectionOperationType> tapOnInventarPanelItem;
    static inline Engine::Event<InjectionOperationType, std::shared_ptr<Engine::Sprite>> tapOnAuxiliaryPanelItem;
    static constexpr const char* shineTrigger = "Shine";

    InjectionOperationType operationType = InjectionOperationType::STERILIZATION;
    Engine::Ref<Engine::Animator> animator;

    // In the .cpp, where the referenced component types are complete.
    static void Reflect(Engine::Schema<AButtonInjectionController>& s);

    void OnTap() { OnTapAction(); }
    // Marks this tool as the one to use next.
    void Shine();
    void PostEventTapOnInventarPanelItem();
    void PostEventTapOnAuxiliaryPanelItem(std::shared_ptr<Engine::Sprite> picture);

protected:
    // The base clears the glow; derived buttons also raise their event.
    virtual void OnTapAction();
};

}  // namespace Game
