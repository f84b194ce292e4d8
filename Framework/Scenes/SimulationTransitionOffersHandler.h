#pragma once
// A covered pause in which the offers may show a scene of their own over the current one; when
// the offer completes, the screen darkens again, the offer's scene goes, and the pause ends.

#include <memory>
#include <string>

#include "Engine/World/AsyncOperation.h"
#include "Framework/Scenes/TransitionHandler.h"

namespace Qel {

class SimulationTransitionOffersHandler : public TransitionHandler {
public:
    SimulationTransitionOffersHandler(std::string name, float duration, FadeType fade, Action screenChanged);
    const char* KindName() const override { return "SimulationTransitionOffersHandler"; }
    void CompleteOffer(ISceneOffer& offer) override;

protected:
    void PrepareTransition() override;
    void Covered();
    Engine::Routine LoadAction() override;

    Action screenChanged;
    std::string transitionName;

private:
    Engine::Routine OfferSceneAction(std::shared_ptr<Engine::AsyncOperation> load);
};

}  // namespace Qel
