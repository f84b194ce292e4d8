#pragma once
// Keeps a run's object a set distance right of the screen's left edge, whatever the screen's
// shape: the road a tap steers on, and the house run's back wall just inside the left edge, behind
// the cart. Both follow the edge together, so a window that changes its shape during a run never
// pushes the wall into the road.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class ScreenLeftPlacement : public Engine::Component {
    ENGINE_COMPONENT(ScreenLeftPlacement, Engine::Component)
public:
    static void Reflect(Engine::Schema<ScreenLeftPlacement>& s) { s.Field("distance", &Self::distance); }

    float distance = 0;

protected:
    // On being switched on, so that the object stands in place from its first frame, and then
    // every frame, since the window may change its shape during a run.
    void OnEnable() override;
    void Update() override;

private:
    void Place();
};

}  // namespace Game
