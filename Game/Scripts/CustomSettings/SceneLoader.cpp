/*
 * Translates between members of Scenes and the scene names of the framework's loader. Requests go
 * down with the member turned into its name; changes come back through OnActiveSceneChanged, which
 * turns both names into members and raises sceneLoaded. The flag listening has to agree with
 * whether that handler is attached.
 */
#include "Game/Scripts/CustomSettings/SceneLoader.h"

#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Framework/Ads/AdsManager.h"

namespace Game {

namespace {
Engine::Event<Scenes, Scenes> sceneLoaded;
// Cleared with the engine's events when a run ends, so the next run attaches afresh.
Engine::RunStatic<bool> listening{false};

void OnActiveSceneChanged(Engine::Scene& from, Engine::Scene& to)
{
    if (sceneLoaded.Count() == 0) {
        Engine::SceneManager::activeSceneChanged.Remove(&OnActiveSceneChanged);
        // Dropped together with the handler; left true, it would keep OnSceneLoaded from attaching
        // again.
        listening = false;
        return;
    }
    sceneLoaded.Raise(SceneFromName(from.Name()), SceneFromName(to.Name()));
}
}  // namespace

Qel::TransitionHandle SceneLoader::SwitchToScene(Scenes target, float fadeDuration)
{
    return SceneLoaderBase::SwitchToScene(std::string(SceneName(target)), fadeDuration);
}

Qel::TransitionHandle SceneLoader::SwitchToScene(Scenes target, float fadeDuration, Engine::LoadSceneMode)
{
    return SwitchToScene(target, fadeDuration);
}

Qel::TransitionHandle SceneLoader::SwitchToScene(Scenes target, Qel::TransitionMethod method, float fadeDuration,
                                                 Engine::LoadSceneMode mode)
{
    return SceneLoaderBase::SwitchToScene(std::string(SceneName(target)), method, fadeDuration, mode);
}

Qel::TransitionHandle SceneLoader::LeaveTo(Scenes target, float fadeDuration)
{
    if (IsLoadingLevel()) return {};
    return SwitchToScene(target, fadeDuration);
}

Scenes SceneLoader::GetCurrentScene()
{
    return SceneFromName(GetCurrentSceneName());
}

Engine::Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded()
{
    // Without this test every call would add the handler again, and one scene change could be
    // raised several times.
    if (!*listening) {
        Engine::SceneManager::activeSceneChanged.Add(&OnActiveSceneChanged);
        listening = true;
    }
    return sceneLoaded;
}

bool SceneLoader::IsListeningToEngine()
{
    return *listening;
}

Qel::TransitionHandle SceneLoader::SimulateTransition(Qel::Action onScreenObscured, bool showAds,
                                                      float overrideDuration)
{
    using Qel::ADS::Core::AdsManager;
    Qel::Action advert;
    // Readiness is asked now, not when the screen is dark; if no advert is ready, the action
    // passed on stays empty.
    if (showAds && AdsManager::IsAdReady(Engine::AdKind::Interstitial)) advert = [] { AdsManager::ShowInterstitial(); };
    return SceneLoaderBase::SimulateTransition(std::move(onScreenObscured), std::move(advert), overrideDuration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, Engine::BannerPosition position)
{
    using Qel::ADS::Core::AdsManager;
    // The position is applied even when visible has no value, and before the banner is shown.
    AdsManager::SetBannerPosition(position);
    if (!visible) return;
    if (*visible)
        AdsManager::ShowSmallBanner();
    else
        AdsManager::HideSmallBanner();
}

}  // namespace Game
