#pragma once
// A design button of the stethoscope: a tap offers its pictures of the stethoscope's parts and
// its tube colour to the scene.

#include <memory>
#include <vector>

#include "Engine/Core/Vector.h"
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

class StethoscopeButtonController : public Engine::Component {
    ENGINE_COMPONENT(StethoscopeButtonController, Engine::Component)
public:
    using Parts = std::vector<std::shared_ptr<Engine::Sprite>>;
    static inline Engine::Event<const Parts&, Engine::Color> tapOn;

    // One picture a part of the stethoscope, in the order of the scene's parts.
    Parts imageParts;
    Engine::Color color = Engine::Color::White();

    // In the .cpp, where the sprite type is complete.
    static void Reflect(Engine::Schema<StethoscopeButtonController>& s);

    void OnTap();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
