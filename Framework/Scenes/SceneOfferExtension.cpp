/*
 * Asks the loader for the running transition and lets the answer choose between that handler's
 * CompleteOffer and a new switch.
 */
#include "Framework/Scenes/SceneOfferExtension.h"

#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/TransitionHandler.h"

namespace Qel {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer)
{
    // The return below keeps a running transition from also being met with a second switch
    // request.
    if (auto running = SceneLoaderBase::GetTransitionHandler()) {
        running->CompleteOffer(offer);
        return;
    }
    auto suspended = SceneLoaderBase::GetSuspendedSceneName().value_or("");
    Utility::QelDebugExtensions::Log(QelDebug::SceneLoader, "Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended, -1);
}

}  // namespace Qel
