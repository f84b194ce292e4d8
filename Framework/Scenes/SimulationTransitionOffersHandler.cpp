/*
 * Holds a pause open while an offer plays in an additive scene. Covered asks the offers and then
 * waits for an advert, loads the offer's scene, or goes straight to the end. OfferSceneAction
 * uncovers that scene but leaves the transition running; CompleteOffer later darkens again and
 * starts LoadAction, which unloads the scene and finishes. A targetScene that differs from
 * transitionName tells LoadAction there is an offer scene to remove.
 */
#include "Framework/Scenes/SimulationTransitionOffersHandler.h"

#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {

using Utility::QelDebugExtensions;

// The base is initialised first and copies the name, so moving it into transitionName afterwards
// leaves targetScene intact. Both names start equal.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, float duration, FadeType fade,
                                                                     Action screenChanged)
    : TransitionHandler(name, duration, fade), screenChanged(std::move(screenChanged)), transitionName(std::move(name))
{
    visibleLoadingUi = false;
    fadeColor = {0, 0, 0, 1};
}

void SimulationTransitionOffersHandler::PrepareTransition()
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Prepare simulation transition without change scene");
    DarkenThenCovered(&SimulationTransitionOffersHandler::Covered);
}

// The screen is covered: the kind's own step.
void SimulationTransitionOffersHandler::Covered()
{
    OfferReply reply = SceneLoaderBase::CheckAllOffers(transitionName, SceneLoaderBase::transition_simulation);
    if (reply == OfferReply::ShowWithAds) {
        // An advert keeps the screen covered; LoadAction starts once the advert is hidden.
        ListenAdVisibility(true);
    } else if (reply == OfferReply::ShownNoAds) {
        if (visibleLoadingUi) ShowLoadingInterface(true);
        QelDebugExtensions::Log(QelDebug::SceneLoader, "Load Offer scene: " + targetScene);
        std::shared_ptr<Engine::AsyncOperation> load;
        // Additive loading keeps the paused scene in place beneath the offer's scene.
        if (Engine::SceneManager::SceneExists(targetScene))
            load = Engine::SceneManager::LoadSceneAsync(targetScene, Engine::LoadSceneMode::Additive);
        // If the offer's scene cannot be loaded, LoadAction ends the pause directly. Either
        // routine is kept in loadAction, where Stop can reach it.
        loadAction = RoutineHost::Start(load ? OfferSceneAction(std::move(load)) : LoadAction());
    } else {
        ContinueLoad();
    }
}

Engine::Routine SimulationTransitionOffersHandler::OfferSceneAction(std::shared_ptr<Engine::AsyncOperation> load)
{
    auto keep = shared_from_this();
    if (animationDuration > 0) co_await Engine::RealSeconds(animationDuration);
    while (!load->IsDone()) co_await Engine::NextFrame{};
    if (auto* scene = Engine::SceneManager::GetSceneByName(targetScene)) Engine::SceneManager::SetActiveScene(*scene);
    if (visibleLoadingUi) ShowLoadingInterface(false);
    // ContinueLoad ignores calls while loadAction is set, so without this reset CompleteOffer
    // could never start the closing routine.
    loadAction = {};
    // Only the cover is lifted here. Complete is not called, so the transition stays in progress
    // while the player is in the offer's scene.
    Undarken();
    if (auto& ensure = SceneLoaderLinks::Current().ensureEventSystem) ensure();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&)
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Complete offer");
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    // Plain Darken is used, not DarkenThenCovered, so the covered screen is not announced again
    // and the offers are not asked a second time.
    Darken([weak] {
        if (auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(weak.lock())) self->ContinueLoad();
    });
}

Engine::Routine SimulationTransitionOffersHandler::LoadAction()
{
    auto keep = shared_from_this();
    float started = Engine::Time::RealtimeSinceStartup();
    if (targetScene != transitionName) {
        // An unload that yields no operation is passed over without waiting.
        if (auto unload = Engine::SceneManager::UnloadSceneAsync(targetScene))
            while (!unload->IsDone()) co_await Engine::NextFrame{};
        // Makes the names equal again, which marks the offer's scene as gone.
        targetScene = transitionName;
    }
    if (handleLoadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visibleLoadingUi) ShowLoadingInterface(true);
        auto wait = SceneLoaderBase::LoadResourcesAction();
        if (wait.Valid()) co_await wait;
    }
    auto rest = WaitRestOfAnimation(started);
    co_await rest;
    while (!allowDoneTransition) co_await Engine::NextFrame{};
    if (auto& log = SceneLoaderLinks::Current().logScreen) log(transitionName);
    Complete();
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Simulation call Screen Changed event");
    try {
        if (screenChanged) screenChanged();
    } catch (...) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "On Screen Changed", std::current_exception());
    }
}

}  // namespace Qel
