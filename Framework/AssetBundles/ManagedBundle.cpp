/*
 * Takes one bundle from its settings through a loader to loaded content. PrepareLoader creates the
 * loader on first need, and the load methods pass through PrepareLoadAction, which answers at once
 * if the content is there and no loader is waiting. The loader reports to OnBundleLoaded, which
 * swaps in the new content and drops the loader; after a failure the loader stays, and that is how
 * a later load recognises the failed attempt. Objects must be owned by a shared_ptr, since the
 * loader's callback and the scene registration both rely on it.
 */
#include "Framework/AssetBundles/ManagedBundle.h"

#include <limits>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/BundleManifest.h"
#include "Engine/Storage/Folders.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Store/ConstSettings.h"

namespace Qel::AssetBundles {

using Utility::QelDebugExtensions;

// The value of globalVersionFolder is a marker, not a folder: it is replaced by the settings'
// current global folder on each call. A loader that already exists keeps the address it was given.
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
    // The loader may have been pointed at another language by SetTargetLang, so its address
    // decides before the current language does.
    if (loader) return Engine::BundleCache::NameFromUrl(loader->bundle_url());
    if (!localized) return path.postfix;
    std::string language = Languages::GetLanguageName();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language + path.postfix;
}

float ManagedBundle::progress() const
{
    // A loader counts before the content, so a loaded bundle that has been given a new loader
    // shows that loader's progress and not 1.
    if (loader) return loader->progress();
    return isLoaded() ? 1.f : 0.f;
}

bool ManagedBundle::isInfinityAttemptsRestartAfterError() const
{
    return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::GetLoader()
{
    PrepareLoader();
    return loader;
}

// Runs for nearly every setter and load, and each time applies the version choice and the restart
// limit from the fields, also to a loader that exists already. An empty `url` means the default
// address for a new loader and no change for an existing one.
LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url)
{
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        // This object owns the loader and the loader owns the callback, so a strong pointer here
        // would close a cycle and keep both alive for good.
        std::weak_ptr<ManagedBundle> weak = weak_from_this();
        loader->OnComplete([weak](std::shared_ptr<Engine::Bundle> loaded) {
            if (auto self = weak.lock()) self->OnBundleLoaded(std::move(loaded));
        });
    } else if (!url.empty()) {
        loader->SetURL(url);
    }
    const BundlesSettingsData& settings = BundlesSettingsData::Current();
    // The version has one of three sources: the manifest's hash when the settings ask for it, else
    // the global version, else the number of the fixed version folder.
    if (BundleManifestStateExtension::HasState(settings.manifest_state, ManifestLogic::CheckHashVersion)) {
        // The manifest may arrive later, when this bundle or this loader is gone. Weak pointers
        // let the answer be dropped then, and a hash cannot reach a loader that has replaced this
        // one.
        std::weak_ptr<LoadAssetBundle> target = loader;
        std::weak_ptr<ManagedBundle> weak = weak_from_this();
        MainManifest::GetManifest(
            [target, weak](const MainManifest::Manifest& manifest) {
                auto self = weak.lock();
                auto load = target.lock();
                if (!self || !load || !manifest) return;
                // A bundle the manifest does not list leaves the loader's hash untouched.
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
    int token = 0;
    return OnNextLoad(std::move(callback), token);
}

// The first token given is 1, so a caller may keep 0 for "not subscribed". An empty callback still
// uses up a token but is not stored.
ManagedBundle& ManagedBundle::OnNextLoad(Callback callback, int& token)
{
    PrepareLoader();
    token = ++nextToken;
    if (callback) nextLoad.push_back({token, std::move(callback)});
    return *this;
}

void ManagedBundle::UnsubscribeNextLoad(int token)
{
    if (!loader) return;
    std::erase_if(nextLoad, [token](const Listener& l) { return l.token == token; });
}

void ManagedBundle::CallNextLoad(const std::shared_ptr<Engine::Bundle>& loaded)
{
    // The list is taken out before the calls, so a listener may subscribe again: it lands in the
    // fresh list, waits for the next load and does not disturb this loop.
    auto listeners = std::move(nextLoad);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    nextLoad.clear();
    for (auto& l : listeners) l.call(loaded);
}

// These listeners hear successful loads only, are not told of content that is already loaded, and
// stay through Dispose.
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

// Asking for the hash creates a loader when there is none, and name and progress then follow that
// loader.
BundleVersion ManagedBundle::GetHash()
{
    return PrepareLoader().bundle_hash;
}

ManagedBundle& ManagedBundle::SetHash(const BundleVersion& version)
{
    PrepareLoader().SetHash(version);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const MainManifest::Manifest& manifest)
{
    if (!manifest) return *this;
    // The name is looked up first, so a manifest without an entry for it does not create a loader.
    if (auto hash = manifest->GetAssetBundleHash(name())) PrepareLoader().SetHash(*hash);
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

// Unlike the overload without arguments, this one works from the address and the given version
// alone and leaves the loader as it is.
bool ManagedBundle::IsCached(Languages::Language target, const BundleVersion& version) const
{
    return Engine::BundleCache::IsCached(Engine::BundleCache::NameFromUrl(GetURL(target)),
                                         LoadAssetBundle::VersionText(version));
}

// After true a loader is sure to exist, so callers use it without a check; after false there is
// nothing left for them to do.
bool ManagedBundle::PrepareLoadAction()
{
    // Both conditions are needed: a loader beside loaded content, as OnNextLoad or a setter leaves
    // one, means that a new load is wanted.
    if (bundle && loader == nullptr) {
        CallNextLoad(bundle);
        QelDebugExtensions::Log(QelDebug::AssetBundles, "Already loaded bundle: " + name());
        return false;
    }
    PrepareLoader();
    return true;
}

void ManagedBundle::LoadForNextScene()
{
    // A finished, failed load is replaced by a fresh one, so the bundle can be asked for again.
    if (!bundle && loader && loader->isDone()) {
        // Dispose clears the waiting listeners, so they are set aside and put back to hear the
        // result of the new attempt.
        auto keep = std::move(nextLoad);
        Dispose();
        nextLoad = std::move(keep);
    }
    QelDebugExtensions::Log(QelDebug::AssetBundles,
                            std::string("State: ") + (loader && loader->isDone() ? "True" : "False"));
    if (!PrepareLoadAction()) return;
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Init load for next scene bundle: " + name());
    loader->LoadForNextScene();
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

// NOLINTNEXTLINE(performance-unnecessary-value-param): held here, as the loader that passes it is dropped inside
void ManagedBundle::OnBundleLoaded(std::shared_ptr<Engine::Bundle> loaded)
{
    // Taken before anything else runs, so that subscriptions made by the callbacks below wait for
    // a later load.
    auto listeners = std::move(nextLoad);
    nextLoad.clear();
    if (loaded) {
        // The second false marks a replacement, which must not be reported as the loss of an
        // all-scenes bundle.
        Unload(true, false);
        bundle = loaded;
        // The loop runs over a copy, since a callback may call OnEachLoad and make the original
        // vector reallocate.
        for (auto& l : std::vector(eachLoad)) l(bundle);
        QelDebugExtensions::Log(QelDebug::AssetBundles, "Loaded in memory " + name());
        // The loader goes before the next-load listeners run, so one that asks for this bundle
        // again is answered from the loaded content.
        loader.reset();
    } else {
        QelDebugExtensions::Log(QelDebug::AssetBundles, "OnBundleLoaded is Null");
    }
    // After a failure the listeners get null, while content from an earlier load stays in place.
    for (auto& l : listeners) l.call(loaded);
}

bool ManagedBundle::TryLoadAsset(std::string_view assetName, std::shared_ptr<Engine::Sprite>& result) const
{
    // Cleared first, so each return of false leaves the caller with null and not with an earlier
    // picture.
    result = nullptr;
    if (!bundle) return false;
    auto bytes = bundle->ReadBytes(std::string(assetName) + ".png");
    if (!bytes) return false;
    std::string error;
    Engine::Image image = Engine::Image::Decode(*bytes, &error);
    if (!error.empty()) {
        QelDebugExtensions::Warning(QelDebug::AssetBundles,
                                    "Picture " + std::string(assetName) + " of " + name() + ": " + error);
        return false;
    }
    result = Engine::Sprite::Create(Engine::Texture::FromImage(std::move(image), std::string(assetName)));
    return result != nullptr;
}

bool ManagedBundle::TryLoadAsset(std::string_view assetName, std::shared_ptr<Engine::AudioClip>& result) const
{
    result = nullptr;
    if (!bundle) return false;
    auto bytes = bundle->ReadBytes(std::string(assetName) + ".ogg");
    if (!bytes) return false;
    result =
        Engine::AudioClip::FromMemory(std::string(assetName), std::vector<unsigned char>(bytes->begin(), bytes->end()));
    return result != nullptr;
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects)
{
    Unload(unloadAllLoadedObjects, true);
}

void ManagedBundle::Reload()
{
    if (!isLoaded()) return;
    // The content has to go first: with it in place and no loader, LoadForNextScene would answer
    // from memory and load nothing.
    Unload(false, false);
    LoadForNextScene();
}

void ManagedBundle::Unload(bool, bool reportAllScenes)
{
    if (!bundle) return;
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Unload from memory " + name());
    if (dependentAllScenes && reportAllScenes)
        QelDebugExtensions::Error(QelDebug::AssetBundles,
                                  name() +
                                      " is dependent all scenes but you call unload Bundle. You must Load again for "
                                      "use Assets from Bundle");
    // Only this object's share is given up; the content itself lives on while a listener or
    // another holder keeps its pointer.
    bundle.reset();
}

bool ManagedBundle::IsEmpty()
{
    return dependentAllScenes || dependentScenesArray.empty();
}

// Works by its side effects, as the reply is Skipped in each case. For a bundle that needs only
// "Shop" and unloads elsewhere, going from "Menu" to "Shop" queues the load and going back drops
// the content.
OfferReply ManagedBundle::TryShow(const std::string& current, const std::string& target)
{
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Check '" + name() + "'bundle dependencies for scene " + target);
    if (current == target) return OfferReply::Skipped;
    bool needed = dependentScenesArray.contains(target);
    if (isLoaded()) {
        if (unloadOnOtherScenes && !needed) Unload(false);
    } else if (needed) {
        LoadForNextScene();
    }
    return OfferReply::Skipped;
}

bool ManagedBundle::IsNeedPrepareLoad()
{
    if (dependentAllScenes || !startupPrepare || isLoaded()) return false;
    // A bundle that stays once loaded, or has no scenes to wait for, can be loaded early without
    // being dropped at the next transition.
    if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
    // A bundle that leaves with its scenes is only fetched into the cache ahead of time.
    return !IsCached();
}

void ManagedBundle::InitDependentLogic()
{
    if (dependentAllScenes) {
        LoadForNextScene();
        return;
    }
    if (dependentScenesArray.empty()) return;
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns this bundle.
    SceneLoaderBase::AddOffer(shared_from_this());
    // Covers the scene that is already the target at registration, without waiting for TryShow to
    // be asked about it.
    if (dependentScenesArray.contains(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

// The waiting next-load listeners are dropped without being called.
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
