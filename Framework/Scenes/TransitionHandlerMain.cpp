/*
 * Replaces the current scene with the target under cover. PrepareTransition begins reading the
 * target while the screen darkens, Covered lets the offers step in, and LoadAction waits for
 * resources, loads the scene and clears once it is active. StartTargetLoad may change targetScene
 * to the first scene, and LoadAction relies on that updated name for its last wait.
 */
#include "Framework/Scenes/TransitionHandlerMain.h"

#include <algorithm>

#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Utils/EnumNames.h"

namespace Qel {

using Utility::QelDebugExtensions;

void TransitionHandlerMain::PrepareTransition()
{
    QelDebugExtensions::Log(QelDebug::SceneLoader,
                            std::string("Prepare default transition ") + std::string(EnumName(fadeType)));
    // What the coming scene first shows is read while the screen darkens and stays covered.
    Engine::SceneManager::ReadAhead(targetScene);
    DarkenThenCovered(&TransitionHandlerMain::Covered);
}

// The screen is covered: the kind's own step.
void TransitionHandlerMain::Covered()
{
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

// Tries the target, then the first scene, and returns null after a warning when neither loads. A
// target that already is the first scene is not tried twice.
std::shared_ptr<Engine::AsyncOperation> TransitionHandlerMain::StartTargetLoad(TransitionHandler& transition)
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Load target scene: " + transition.targetScene);
    std::shared_ptr<Engine::AsyncOperation> load;
    if (Engine::SceneManager::SceneExists(transition.targetScene))
        load = Engine::SceneManager::LoadSceneAsync(transition.targetScene);
    if (!load) {
        std::string first = SceneLoaderBase::first_scene();
        if (transition.targetScene != first) {
            QelDebugExtensions::Warning(QelDebug::SceneLoader, "Scene " + transition.targetScene +
                                                                   " is not in the build; loading the first scene " +
                                                                   first + " instead");
            // The transition must carry the name really being loaded; with the old one LoadAction
            // would wait for a scene that never becomes active.
            transition.targetScene = first;
            if (Engine::SceneManager::SceneExists(first)) load = Engine::SceneManager::LoadSceneAsync(first);
        }
    }
    if (!load) {
        QelDebugExtensions::Error(QelDebug::SceneLoader, "First scene " + transition.targetScene + " are not found.");
        if (auto& warn = SceneLoaderLinks::Current().showNoConnection) warn();
    }
    return load;
}

Engine::Routine TransitionHandlerMain::LoadAction()
{
    auto keep = shared_from_this();
    if (visibleLoadingUi) ShowLoadingInterface(true);
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Taken before the resource wait, so that wait counts towards the least animation time.
    float started = Engine::Time::RealtimeSinceStartup();
    if (handleLoadables) {
        auto wait = SceneLoaderBase::LoadResourcesAction();
        // With nothing to wait for, the routine still gives up one frame before the load begins.
        if (wait.Valid())
            co_await wait;
        else
            co_await Engine::NextFrame{};
    }
    operation = StartTargetLoad(*this);
    if (!operation) {
        // Nothing new can be shown: the screen clears over the scene that stays, under the
        // warning, and the loader takes requests again.
        Complete();
        co_return;
    }
    // Activation may have been forbidden before this operation existed, so the stored flag is
    // applied now.
    operation->SetAllowSceneActivation(allowDoneTransition);
    auto rest = WaitRestOfAnimation(started);
    co_await rest;
    while (!operation->IsDone()) {
        // Progress is shown slightly ahead and capped: 0.5 reports 0.55, and 0.97 reports 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() + 0.05f, 1.f));
        co_await Engine::NextFrame{};
    }
    // Full progress does not yet uncover the screen: activation must be allowed and the target
    // must be the active scene, or the clearing could reveal the old one.
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allowDoneTransition || !SceneLoaderBase::IsActiveSceneNamed(targetScene)) co_await Engine::NextFrame{};
    Complete();
}

}  // namespace Qel
