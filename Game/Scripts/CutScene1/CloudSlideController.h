#pragma once
// A cloud that grows in and shrinks away: scene set-up can call Show and Hide on it; the intro's
// own steps scale its clouds directly.

#include "Engine/World/Component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Game {

class CloudSlideController : public Engine::Component {
    ENGINE_COMPONENT(CloudSlideController, Engine::Component)
public:
    static constexpr float slideSeconds = 1;

    static void Reflect(Engine::Schema<CloudSlideController>& s);

    // To full size when `show`, else to nothing, in a second with an in-sine ease.
    void Show(bool show);
    void Hide() { Show(false); }
};

}  // namespace Game
