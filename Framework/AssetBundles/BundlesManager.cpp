#include "Framework/AssetBundles/BundlesManager.h"

#include <stdexcept>

#include "Engine/World/RunStatic.h"
#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Qel::AssetBundles {

namespace {

Engine::RunStatic<std::vector<std::shared_ptr<ManagedBundle>>> bundles;

std::vector<std::shared_ptr<ManagedBundle>>& Bundles()
{
    if (bundles->empty()) {
        const auto& paths = QelSettings::Settings().asssetbundle_pathes;
        if (paths.empty()) {
            bundles->push_back(std::make_shared<ManagedBundle>(PathInfo::Make(".locale", false), true));
            bundles->push_back(std::make_shared<ManagedBundle>(PathInfo::Make("nonlanguage.locale", false), false));
        } else {
            // The first path is the language bundle, as the main manifest reads it.
            for (std::size_t i = 0; i < paths.size(); ++i)
                bundles->push_back(std::make_shared<ManagedBundle>(paths[i], i == 0));
        }
    }
    return *bundles;
}

}  // namespace

ManagedBundle& BundlesManager::GetBundle(int index)
{
    auto& list = Bundles();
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

void BundlesManager::UpdateAndReloadAllBundles()
{
    MainManifest::GetManifest(
        [](MainManifest::Manifest manifest) { MainManifest::UpdateAvailableLanguagesList(manifest); }, true);
    MainManifest::GetManifest(
        [](MainManifest::Manifest manifest) {
            if (manifest) ReloadAllBundlesAndScene();
        },
        false);
}

void BundlesManager::ReloadAllBundlesAndScene()
{
    for (auto& bundle : Bundles()) {
        if (!bundle->isLoaded()) continue;
        bundle->Unload(false);
        bundle->LoadOnZeroScene();
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1);
}

namespace {
void AddReloadBundlesToHiddenMenu(Engine::UI::RectTransform& row)
{
    CanvasConstructor::AddButton(row, "Update bundles", &BundlesManager::UpdateAndReloadAllBundles);
}
QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AddReloadBundlesToHiddenMenu);
}  // namespace

}  // namespace Qel::AssetBundles
