#pragma once
// Destroys its object `seconds` after OnStart is called, for scene events and animations that
// end with something going away.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel::Utility {

class DestroyWithDelay : public Engine::Component {
    ENGINE_COMPONENT(DestroyWithDelay, Engine::Component)
public:
    static void Reflect(Engine::Schema<DestroyWithDelay>& s);

    float seconds = 3;

    void OnStart();
};

}  // namespace Qel::Utility
