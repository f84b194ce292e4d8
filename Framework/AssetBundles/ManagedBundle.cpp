#include "Framework/AssetBundles/ManagedBundle.h"

#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/BundleManifest.h"
#include "Engine/Storage/Folders.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Store/ConstSettings.h"

namespace Qel::AssetBundles {

using Utility::QelDebugExtensions;

std::string ManagedBundle::GetURL(Languages::Language lang) const
{
    std::string version =
        versionFolder == globalVersionFolder ? QelSettings::Settings().GlobalAssetsVersionFolder() : versionFolder;
    return path.Path(lang, Engine::Folders::StreamingAssetsPath(), PathInfo::GetPlatformFolderName(), version, true);
}

std::string ManagedBundle::ToString() const
{
    return GetURL(localized ? Languages::GetLanguage() : Languages::Language::None);
}

std::string ManagedBundle::name() const
{
    if (loader) return Engine::BundleCache::NameFromUrl(loader->bundle_url());
    if (!localized) return path.postfix;
    std::string language = Languages::GetLanguageName();
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language + path.postfix;
}

float ManagedBundle::progress() const
{
    if (loader) return loader->progress();
    return isLoaded() ? 1.f : 0.f;
}

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url)
{
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        std::weak_ptr<ManagedBundle> weak = weak_from_this();
        loader->OnComplete([weak](std::shared_ptr<Engine::Bundle> loaded) {
            if (auto self = weak.lock()) self->OnBundleLoaded(std::move(loaded));
        });
    } else if (!url.empty()) {
        loader->SetURL(url);
    }
    const BundlesSettingsData& settings = BundlesSettingsData::Current();
    if (BundleManifestStateExtension::HasState(settings.manifest_state, ManifestLogic::CheckHashVersion)) {
        std::weak_ptr<LoadAssetBundle> target = loader;
        std::weak_ptr<ManagedBundle> weak = weak_from_this();
        MainManifest::GetManifest(
            [target, weak](MainManifest::Manifest manifest) {
                auto self = weak.lock();
                auto load = target.lock();
                if (!self || !load || !manifest) return;
                if (auto hash = manifest->GetAssetBundleHash(self->name())) load->SetHash(*hash);
            },
            false);
    } else if (versionFolder == globalVersionFolder) {
        loader->SetGlobalVersion();
    } else {
        loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
    loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    return *loader;
}

ManagedBundle& ManagedBundle::OnNextLoad(Callback callback)
{
    PrepareLoader();
    if (callback) nextLoad.push_back(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Callback callback)
{
    if (callback) eachLoad.push_back(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait)
{
    PrepareLoader().SetWaitNetworkReachable(wait);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow)
{
    PrepareLoader().AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts)
{
    PrepareLoader().AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Languages::Language lang)
{
    PrepareLoader(GetURL(lang));
    return *this;
}

bool ManagedBundle::IsCached()
{
    bool cached = PrepareLoader().IsCached();
    QelDebugExtensions::Log(QelDebug::AssetBundles, std::string("Cached ") + (cached ? "True" : "False"));
    return cached;
}

bool ManagedBundle::PrepareLoadAction()
{
    if (bundle && loader == nullptr && !nextLoad.empty()) {
        auto listeners = std::move(nextLoad);
        nextLoad.clear();
        for (auto& l : listeners) l(bundle);
        QelDebugExtensions::Log(QelDebug::AssetBundles, "Already loaded bundle: " + name());
        return false;
    }
    PrepareLoader();
    return true;
}

void ManagedBundle::LoadAsync()
{
    if (!PrepareLoadAction()) return;
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Init Async load bundle: " + name());
    loader->LoadAsync();
}

void ManagedBundle::LoadOnZeroScene()
{
    // A finished, failed load is replaced by a fresh one, so the bundle can be asked for again.
    if (loader && loader->isDone() && !bundle) {
        auto keep = std::move(nextLoad);
        Dispose();
        nextLoad = std::move(keep);
    }
    if (!PrepareLoadAction()) return;
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Init Zero scene load bundle: " + name());
    loader->LoadOnZeroScene();
}

void ManagedBundle::OnBundleLoaded(std::shared_ptr<Engine::Bundle> loaded)
{
    auto listeners = std::move(nextLoad);
    nextLoad.clear();
    if (loaded) {
        Unload(true);
        bundle = loaded;
        for (auto& l : std::vector(eachLoad)) l(bundle);
        QelDebugExtensions::Log(QelDebug::AssetBundles, "Loaded in memory " + name());
        loader.reset();
    } else {
        QelDebugExtensions::Log(QelDebug::AssetBundles, "OnBundleLoaded is Null");
    }
    for (auto& l : listeners) l(loaded);
}

void ManagedBundle::Unload(bool)
{
    if (!bundle) return;
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Unload from memory " + name());
    bundle.reset();
}

void ManagedBundle::AbortLoad()
{
    if (loader) loader->Dispose();
    loader.reset();
    nextLoad.clear();
}

void ManagedBundle::Dispose()
{
    AbortLoad();
    Unload(false);
}

}  // namespace Qel::AssetBundles
