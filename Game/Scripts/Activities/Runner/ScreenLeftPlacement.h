#pragma once
// Keeps a run's object a set distance right of the screen's left edge, whatever the screen's
// shape: the house run's back wall stands just inside the left edge, behind the cart and clear of
// the road, which reaches further left on a wide screen.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class ScreenLeftPlacement : public Engine::Component {
    ENGINE_COMPONENT(ScreenLeftPlacement, Engine::Component)
public:
    static void Reflect(Engine::Schema<ScreenLeftPlacement>& s) { s.Field("distance", &Self::distance); }

    float distance = 0;

protected:
    // Every frame, since the window may change its shape during a run.
    void Update() override;
};

}  // namespace Game
