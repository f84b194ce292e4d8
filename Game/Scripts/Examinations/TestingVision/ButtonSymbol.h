#pragma once
// An answer button of the vision test: it shows one symbol of the chart's current row and, when
// clicked, says which symbol the child picked. When the test announces the target, the button
// showing it makes itself known, so that the hint can point at it.

#include <memory>
#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ButtonSymbol : public Engine::Component {
    ENGINE_COMPONENT(ButtonSymbol, Engine::Component)
public:
    static inline Engine::Event<const std::string&> tapOn;
    static inline Engine::Event<Engine::GameObject*> isTarget;

    std::string nameSymbol;
    // The symbol's picture on the button's frame.
    Engine::Ref<Engine::UI::Image> picture;

    static void Reflect(Engine::Schema<ButtonSymbol>& s);

    // Bound to the button's click in the scene.
    void Action();
    void SetName(const std::string& name) { nameSymbol = name; }
    void SetPicture(std::shared_ptr<Engine::Sprite> sprite);
    void SetInteractable(bool interactable);
    bool Interactable() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnSymbolSet(const std::string& name);

    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
