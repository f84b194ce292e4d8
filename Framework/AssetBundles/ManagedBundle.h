#pragma once
// One configured content bundle: where it lives, its loader while it loads and its content once
// loaded. A bundle of one language per file has the language in its address. Loading replaces
// what was loaded; listeners hear the next load or every load. A bundle that some scenes need is
// also a between-scene offer: it never shows anything, but loads itself on the way into those
// scenes (the transition waits for it) and, when asked to, unloads on the way out.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/Scenes/ISceneOffer.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/PathInfo.h"

namespace Engine {
class AudioClip;
class Bundle;
struct Sprite;
}  // namespace Engine

namespace Qel::AssetBundles {

class ManagedBundle : public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
public:
    using Callback = LoadAssetBundle::Callback;
    static constexpr const char* globalVersionFolder = "gvf";
    static constexpr int offerPriority = 500;

    PathInfo path;
    std::string versionFolder = globalVersionFolder;
    // The largest int means no limit.
    int allowRestartAfterErrorAttemts = 3;
    std::set<std::string> dependentScenesArray;
    // Loaded at start-up and kept for the run.
    bool dependentAllScenes = false;
    bool localized = false;
    // Loaded in the background once the zero scene is gone.
    bool startupPrepare = false;
    bool unloadOnOtherScenes = false;

    ManagedBundle() = default;
    explicit ManagedBundle(PathInfo path_, bool localized_ = false) : path(std::move(path_)), localized(localized_) {}
    bool operator==(const ManagedBundle& other) const { return path == other.path; }

    std::string GetURL(Languages::Language lang) const;
    std::string ToString() const;
    // The loader's file name while one exists, else the language's and postfix, or the postfix.
    std::string name() const;
    bool isLoaded() const { return bundle != nullptr; }
    const std::shared_ptr<Engine::Bundle>& loadedBundle() const { return bundle; }
    float progress() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const;

    // Each prepares the loader first; the loader's settings then hold for its next run.
    std::shared_ptr<LoadAssetBundle> GetLoader();
    ManagedBundle& OnNextLoad(Callback callback);
    ManagedBundle& OnComplete(Callback callback) { return OnNextLoad(std::move(callback)); }
    // Listeners are told apart by the token OnNextLoad gave them: std::function cannot be compared.
    ManagedBundle& OnNextLoad(Callback callback, int& token);
    void UnsubscribeNextLoad(int token);
    void Unsubscripted(int token) { UnsubscribeNextLoad(token); }
    ManagedBundle& OnEachLoad(Callback callback);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    ManagedBundle& AllowRestartAfterError(int attempts);
    BundleVersion GetHash();
    ManagedBundle& SetHash(const BundleVersion& version);
    // The manifest's hash for this bundle's name; nothing without a manifest or an entry.
    ManagedBundle& SetHash(const MainManifest::Manifest& manifest);
    ManagedBundle& SetTargetLang(Languages::Language lang);
    bool IsCached();
    bool IsCached(Languages::Language target, const BundleVersion& version) const;

    // Queues the load with the next transition, which waits for it.
    void LoadForNextScene();
    void LoadAsync();
    void LoadOnZeroScene();
    // Once loaded: a picture ("name.png") or a sound ("name.ogg") of the bundle, decoded.
    bool TryLoadAsset(std::string_view name, std::shared_ptr<Engine::Sprite>& result) const;
    bool TryLoadAsset(std::string_view name, std::shared_ptr<Engine::AudioClip>& result) const;
    void Unload(bool unloadAllLoadedObjects);
    // A loaded bundle is unloaded and queued again with the next transition; others stay as they are.
    void Reload();
    void AbortLoad();
    void Dispose();
    LoadAssetBundle* Loader() const { return loader.get(); }

    // The scenes' side: registered by the bundle service for bundles with scenes of their own.
    bool IsEmpty() override;
    bool IsValid() override { return true; }
    std::int32_t priority() override { return offerPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    const std::set<std::string>* ScenesList() override { return &dependentScenesArray; }
    std::optional<std::string> OfferScene() override { return name(); }
    bool type() override { return false; }

    // What the background preparation after the zero scene should load.
    bool IsNeedPrepareLoad();
    // Loads an all-scenes bundle at once, or registers a scene-bound one as an offer.
    void InitDependentLogic();

private:
    LoadAssetBundle& PrepareLoader(const std::string& url = {});
    // False when the bundle of that name is loaded already: the listeners heard it at once.
    bool PrepareLoadAction();
    void OnBundleLoaded(std::shared_ptr<Engine::Bundle> loaded);
    // An all-scenes bundle reports its unloading unless it is replaced at once.
    void Unload(bool unloadAllLoadedObjects, bool reportAllScenes);

    std::shared_ptr<Engine::Bundle> bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    struct Listener {
        int token;
        Callback call;
    };
    // Runs the next-load listeners once and forgets them.
    void CallNextLoad(const std::shared_ptr<Engine::Bundle>& loaded);

    std::vector<Listener> nextLoad;
    int nextToken = 0;
    std::vector<Callback> eachLoad;
};

}  // namespace Qel::AssetBundles
