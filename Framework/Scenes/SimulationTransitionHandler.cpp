/*
 * Runs a covered pause on the current scene: PrepareTransition darkens, Covered decides whether to
 * wait for an advert, and LoadAction finishes the pause. Hiding the advert leads back through the
 * base's listener to ContinueLoad, which starts LoadAction.
 */
#include "Framework/Scenes/SimulationTransitionHandler.h"

#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"

namespace Qel {

using Utility::QelDebugExtensions;

SimulationTransitionHandler::SimulationTransitionHandler(float duration, FadeType fade, Action showAds,
                                                         Action screenChanged)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration, fade),
      showAds(std::move(showAds)),
      screenChanged(std::move(screenChanged))
{
    // Set in the constructor, so the fluent settings a caller makes afterwards still win.
    visibleLoadingUi = false;
    fadeColor = {0, 0, 0, 1};
}

void SimulationTransitionHandler::PrepareTransition()
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Prepare simulation transition without change scene");
    DarkenThenCovered(&SimulationTransitionHandler::Covered);
}

// The screen is covered: the kind's own step.
void SimulationTransitionHandler::Covered()
{
    auto& links = SceneLoaderLinks::Current();
    bool visible = links.fullscreenAdVisible && links.fullscreenAdVisible();
    // With no advert action, or with an advert already on screen, showAds is not called and the
    // pause goes on.
    if (!showAds || visible) {
        ContinueLoad();
        return;
    }
    // Listening starts before showAds, so an advert that closes during that call is still noticed.
    // False says nothing is on screen yet; true would find no visible advert and continue at once.
    ListenAdVisibility(false);
    showAds();
}

Engine::Routine SimulationTransitionHandler::LoadAction()
{
    auto keep = shared_from_this();
    float started = Engine::Time::RealtimeSinceStartup();
    if (handleLoadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visibleLoadingUi) ShowLoadingInterface(true);
        auto wait = SceneLoaderBase::LoadResourcesAction();
        if (wait.Valid()) co_await wait;
    }
    auto rest = WaitRestOfAnimation(started);
    co_await rest;
    while (!allowDoneTransition) co_await Engine::NextFrame{};
    // Completion comes before the caller's action, so that action runs with the clearing already
    // requested.
    Complete();
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Simulation call Screen Changed event");
    try {
        if (screenChanged) screenChanged();
    } catch (...) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "On Screen Changed", std::current_exception());
    }
}

}  // namespace Qel
