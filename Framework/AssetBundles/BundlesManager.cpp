/*
 * Finds configured bundles by index or postfix and drives their loading through the run.
 * StaticStartup asks for the manifest, whose arrival leads to PrepareLoaders; that waits for the
 * scene with build index 0 to unload, and PrepareNext then continues itself through load
 * callbacks. The update path runs separately, from a manifest request to a reload of the bundles
 * and the current scene.
 */
#include "Framework/AssetBundles/BundlesManager.h"

#include <stdexcept>

#include "Engine/Device/Device.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Startup.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/StartupHooks.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Qel::AssetBundles {

namespace {

// The next bundle the background preparation looks at.
Engine::RunStatic<int> prepareNowIndex;

void ZeroSceneUnload(Engine::Scene& scene)
{
    if (scene.BuildIndex() != 0) return;
    // The handler takes itself off, so later unloads do not enter the preparation again.
    Engine::SceneManager::sceneUnloaded.Remove(&ZeroSceneUnload);
    BundlesManager::PrepareNext();
}

std::vector<std::shared_ptr<ManagedBundle>>& Bundles()
{
    return BundlesSettingsData::Current().bundles;
}

}  // namespace

BundlesSettingsData* BundlesManager::settings()
{
    // Only this accessor heeds the switch; GetBundle and CountBundles read the list even while
    // storage is disabled.
    if (!QelSettings::Settings().asset_bundle_storage_enabled) return nullptr;
    return &BundlesSettingsData::Current();
}

ManagedBundle& BundlesManager::GetBundle(int index)
{
    auto& list = Bundles();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range("no content bundle " + std::to_string(index));
    return *list[static_cast<std::size_t>(index)];
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix)
{
    for (auto& b : Bundles())
        if (b->path.postfix == postfix) return b.get();
    return nullptr;
}

int BundlesManager::CountBundles()
{
    return static_cast<int>(Bundles().size());
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::Callback callback)
{
    // The callback is attached before the load starts, so a load that ends at once still reaches
    // it.
    GetBundle(bundleIndex).OnNextLoad(std::move(callback)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::Callback callback)
{
    GetBundle(bundleIndex).OnNextLoad(std::move(callback)).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles()
{
    // The first request brings the list of languages up to date, the second starts the reload.
    MainManifest::GetManifest(
        [](const MainManifest::Manifest& manifest) { MainManifest::UpdateAvailableLanguagesList(manifest); }, true);
    MainManifest::GetManifest([](const MainManifest::Manifest& manifest) { ReloadAllBundlesAndScene(manifest); },
                              false);
}

void BundlesManager::ReloadAllBundlesAndScene(const MainManifest::Manifest& manifest)
{
    // An empty manifest leaves the bundles and the scene as they are.
    if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene()
{
    // The loop runs over a copy of the list, so its iterators hold and the bundles stay alive even
    // if a reload changes the list.
    for (auto& bundle : std::vector(Bundles())) bundle->Reload();
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1);
}

void BundlesManager::StaticStartup()
{
    StartupHooks::Done("BundlesManager");
    // The desktop keeps the shipped content and opens no connection.
    if (!QelSettings::AllowedAssetBundles() || !Engine::Device::IsMobile()) return;
    MainManifest::GetManifest([](const MainManifest::Manifest& manifest) { PrepareLoaders(manifest); }, false);
}

void BundlesManager::PrepareLoaders(const MainManifest::Manifest&)
{
    for (auto& bundle : std::vector(Bundles())) bundle->InitDependentLogic();
    // Removing first keeps a single registration when this runs again.
    Engine::SceneManager::sceneUnloaded.Remove(&ZeroSceneUnload);
    Engine::SceneManager::sceneUnloaded.Add(&ZeroSceneUnload);
}

void BundlesManager::PrepareNext()
{
    auto& list = Bundles();
    while (*prepareNowIndex < static_cast<int>(list.size())) {
        // The index moves on before the load starts, so the callback looks at the following
        // bundle. With three bundles of which only index 1 needs preparing, 0 is skipped, 1 starts
        // loading with the index at 2, and its callback passes over 2 and ends. The callback
        // ignores its argument, so a null bundle does not stop the chain.
        auto bundle = list[static_cast<std::size_t>((*prepareNowIndex)++)];
        if (!bundle->IsNeedPrepareLoad()) continue;
        bundle->OnNextLoad([](const std::shared_ptr<Engine::Bundle>&) { PrepareNext(); }).LoadAsync();
        return;
    }
}

namespace {

void StartBundlesManager()
{
    BundlesManager::StaticStartup();
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, StartBundlesManager);

void AddReloadBundlesToHiddenMenu(Engine::UI::RectTransform& row)
{
    CanvasConstructor::AddButton(row, "Update bundles", &BundlesManager::UpdateAndReloadAllBundles);
}
QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AddReloadBundlesToHiddenMenu);

}  // namespace

}  // namespace Qel::AssetBundles
