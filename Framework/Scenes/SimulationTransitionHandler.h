#pragma once
// A covered pause without a scene change: the screen darkens, an advert may show over it, the
// loadable items are waited for, and the screen clears with the caller's action.

#include "Framework/Scenes/TransitionHandler.h"

namespace Qel {

class SimulationTransitionHandler : public TransitionHandler {
public:
    SimulationTransitionHandler(float duration, FadeType fade, Action showAds, Action screenChanged);
    const char* KindName() const override { return "SimulationTransitionHandler"; }

protected:
    void PrepareTransition() override;
    void Covered();
    Engine::Routine LoadAction() override;

    Action showAds;
    Action screenChanged;
};

}  // namespace Qel
