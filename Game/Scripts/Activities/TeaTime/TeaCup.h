#pragma once
// The cup on the saucer: the tea inside rises to the brim while the teapot pours.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class TeaCup : public Engine::Component {
    ENGINE_COMPONENT(TeaCup, Engine::Component)
public:
    // The tea's surface, which starts below the cup's opening.
    Engine::Ref<Engine::GameObject> tea;
    float maxYposition = 0;
    float teaMovementDuration = 2;

    static void Reflect(Engine::Schema<TeaCup>& s);

    void MoveTea();
};

}  // namespace Game
