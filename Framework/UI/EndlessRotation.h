#pragma once
// Spins its object by a fixed rotation every frame, whatever the frame time: the warning panel's
// endless progress indicator. The default turns one degree a frame about z.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel {

class EndlessRotation : public Engine::Component {
    ENGINE_COMPONENT(EndlessRotation, Engine::Component)
public:
    static void Reflect(Engine::Schema<EndlessRotation>& s) { s.Field("current_speed", &Self::current_speed); }

    // Degrees a frame about x, y and z.
    Engine::Vec3 Speed() const { return current_speed; }
    void SetSpeed(Engine::Vec3 speed) { current_speed = speed; }

protected:
    void Update() override;

private:
    Engine::Vec3 current_speed{0, 0, 1};
};

// A button that removes itself as soon as it is made: the store's update button where no
// update is offered.
class UpdateAppButton : public Engine::Component {
    ENGINE_COMPONENT(UpdateAppButton, Engine::Component)
protected:
    void Awake() override;
};

}  // namespace Qel
