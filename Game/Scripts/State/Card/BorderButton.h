#pragma once
// A picture button of the card scene that offers a border for the medical card: a tap announces
// its picture to the card and the scene through the class-wide tapOn.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Game {

class BorderButton : public Engine::Component {
    ENGINE_COMPONENT(BorderButton, Engine::Component)
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;

    std::shared_ptr<Engine::Sprite> sprite;

    static void Reflect(Engine::Schema<BorderButton>& s);

    void OnTap();

protected:
    // Takes the interface button on the same object.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button_;
};

}  // namespace Game
