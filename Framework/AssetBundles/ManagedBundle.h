#pragma once
// One configured content bundle: where it lives, its loader while it loads and its content once
// loaded. A bundle of one language per file has the language in its address. Loading replaces
// what was loaded; listeners hear the next load or every load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/PathInfo.h"

namespace Engine {
class Bundle;
}

namespace Qel::AssetBundles {

class ManagedBundle : public std::enable_shared_from_this<ManagedBundle> {
public:
    using Callback = LoadAssetBundle::Callback;
    static constexpr const char* globalVersionFolder = "gvf";

    PathInfo path;
    std::string versionFolder = globalVersionFolder;
    int allowRestartAfterErrorAttemts = 3;
    bool localized = false;

    ManagedBundle() = default;
    ManagedBundle(PathInfo path_, bool localized_) : path(std::move(path_)), localized(localized_) {}

    std::string GetURL(Languages::Language lang) const;
    std::string ToString() const;
    // The loader's file name while one exists, else the language's and postfix, or the postfix.
    std::string name() const;
    bool isLoaded() const { return bundle != nullptr; }
    const std::shared_ptr<Engine::Bundle>& loadedBundle() const { return bundle; }
    float progress() const;

    // Each prepares the loader first; the loader's settings then hold for its next run.
    ManagedBundle& OnNextLoad(Callback callback);
    ManagedBundle& OnEachLoad(Callback callback);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& SetTargetLang(Languages::Language lang);
    bool IsCached();

    void LoadAsync();
    void LoadOnZeroScene();
    void Unload(bool unloadAllLoadedObjects);
    void AbortLoad();
    void Dispose();
    LoadAssetBundle* Loader() const { return loader.get(); }

private:
    LoadAssetBundle& PrepareLoader(const std::string& url = {});
    // False when the bundle of that name is loaded already: the listeners heard it at once.
    bool PrepareLoadAction();
    void OnBundleLoaded(std::shared_ptr<Engine::Bundle> loaded);

    std::shared_ptr<Engine::Bundle> bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    std::vector<Callback> nextLoad;
    std::vector<Callback> eachLoad;
};

}  // namespace Qel::AssetBundles
