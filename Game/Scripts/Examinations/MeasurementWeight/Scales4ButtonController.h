#pragma once
// One skin of the scale in the side panel: a button whose first child's image shows a likeness of
// the skin. A tap announces the skin's pictures to the scene and to the scale's display.

#include <memory>
#include <vector>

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

class Scales4ButtonController : public Engine::Component {
    ENGINE_COMPONENT(Scales4ButtonController, Engine::Component)
public:
    static inline Engine::Event<const std::vector<std::shared_ptr<Engine::Sprite>>&> tapOn;

    Engine::Ref<Engine::UI::Button> button;
    // The picture the scale's body takes; without one it takes the button's own picture.
    std::shared_ptr<Engine::Sprite> sprite;

    static void Reflect(Engine::Schema<Scales4ButtonController>& s);

    void OnTap();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
