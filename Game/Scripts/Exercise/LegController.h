#pragma once
// One of Hollin's legs on the crossbar: it swings up a little with each pull and back with each
// step the indicator climbs back, and returns to its rest pose at a checkpoint.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class LegController : public Engine::Component {
    ENGINE_COMPONENT(LegController, Engine::Component)
public:
    static constexpr float turnSeconds = 0.2f;
    static constexpr float resetSeconds = 0.1f;

    float rotationSpeed = 40;
    Engine::Vec3 startRotation;

    static void Reflect(Engine::Schema<LegController>& s) { s.Field("rotationSpeed", &Self::rotationSpeed); }

    // Turns from where the leg stands now by rotationSpeed x value degrees (z lowered).
    void Rotate(float value);
    void ResetRotation();
    void Disable();

protected:
    void Start() override;
};

}  // namespace Game
