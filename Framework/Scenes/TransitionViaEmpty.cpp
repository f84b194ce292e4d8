/*
 * Runs the scene switch as two routines with the offers' check between them. PrepareTransition
 * starts the darkening and hands over Covered, which notes the scene being left and starts
 * EmptySceneAction. That routine puts the empty scene in place, unloads the old one and asks for
 * the offers, whose answer leads on to LoadAction for the target. Both routines keep their handle
 * in loadAction and report to the one shared progress value.
 */
#include "Framework/Scenes/TransitionViaEmpty.h"

#include <algorithm>

#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Scenes/TransitionHandlerMain.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {

using Utility::QelDebugExtensions;

void TransitionViaEmpty::PrepareTransition()
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Prepare transition via empty");
    // What the coming scene first shows is read while the screen darkens and stays covered.
    Engine::SceneManager::ReadAhead(targetScene);
    DarkenThenCovered(&TransitionViaEmpty::Covered);
}

// The screen is covered: the kind's own step.
void TransitionViaEmpty::Covered()
{
    if (visibleLoadingUi) ShowLoadingInterface(true);
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Read before the empty scene becomes active, because the unload and the offers' check both
    // still need the name of the scene being left.
    currentScene = SceneLoaderBase::GetCurrentSceneName();
    loadAction = RoutineHost::Start(EmptySceneAction());
}

Engine::Routine TransitionViaEmpty::EmptySceneAction()
{
    // The routine is suspended across frames, so it holds its own reference to keep the handler
    // alive until it ends.
    auto keep = shared_from_this();
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Load empty scene");
    auto& empty = Engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
    Engine::SceneManager::SetActiveScene(empty);
    // Without an unload operation there is nothing to wait for and the offers follow at once.
    // Otherwise the unload fills the first half of the bar: progress 0.5 shows as 0.25.
    if (auto unload = Engine::SceneManager::UnloadSceneAsync(currentScene)) {
        while (!unload->IsDone()) {
            SceneLoaderBase::ChangeLoadProgress(unload->Progress() * 0.5f);
            co_await Engine::NextFrame{};
        }
    }
    // The load routine is started by the offers' answer below; this one is over.
    loadAction = {};
    if (CheckAllOffers(currentScene) == OfferReply::ShowWithAds) {
        if (auto& alpha = SceneLoaderLinks::Current().setFadeAlpha) alpha(0);
    }
}

Engine::Routine TransitionViaEmpty::LoadAction()
{
    auto keep = shared_from_this();
    // Undoes the zero alpha that EmptySceneAction may have set for an advert, so the load runs
    // behind the cover again.
    if (auto& alpha = SceneLoaderLinks::Current().setFadeAlpha) alpha(1);
    float started = Engine::Time::RealtimeSinceStartup();
    if (handleLoadables) {
        auto wait = SceneLoaderBase::LoadResourcesAction();
        if (wait.Valid())
            co_await wait;
        else
            co_await Engine::NextFrame{};
    }
    // A null operation means neither the target nor the first scene could be loaded, so the
    // transition is completed here instead of waiting for a scene that will not come.
    operation = TransitionHandlerMain::StartTargetLoad(*this);
    if (!operation) {
        Complete();
        co_return;
    }
    operation->SetAllowSceneActivation(allowDoneTransition);
    auto rest = WaitRestOfAnimation(started);
    co_await rest;
    while (!operation->IsDone()) {
        // The load starts at 0.6, above the unload's half. Progress 0.5 gives 0.85, and anything
        // past 0.8 is held at 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() * 0.5f + 0.6f, 1.f));
        co_await Engine::NextFrame{};
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allowDoneTransition || !SceneLoaderBase::IsSceneActive(targetScene)) co_await Engine::NextFrame{};
    Complete();
}

}  // namespace Qel
