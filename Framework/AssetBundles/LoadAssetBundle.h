#pragma once
// The loadable item that fetches one content bundle: over https into the engine's bundle cache
// under a version, or from a local file. It waits for the network when allowed, aborts a download
// that stops moving, retries a set number of times, and starts
// again after a partial download. Made with make_shared.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Scenes/LoadableObject.h"

namespace Engine {
class Bundle;
class WebRequest;
}  // namespace Engine

namespace Qel::AssetBundles {

// Four 32-bit parts; the framework fills only the last one unless a hash is given.
using BundleVersion = std::array<std::uint32_t, 4>;

class LoadAssetBundle : public LoadableObject {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Bundle>)>;
    static constexpr const char* analyticsTable = "asset_bundle";

    explicit LoadAssetBundle(std::string bundleUrl);
    ~LoadAssetBundle() override;

    const std::string& bundle_url() const { return identifierValue; }

    LoadAssetBundle& OnComplete(Callback callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash({0, 0, 0, version}); }
    LoadAssetBundle& SetHash(const BundleVersion& hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool wait);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();

    // Runnable again, at a new address or the same one.
    void SetURL(std::string url);
    void Reset();

    bool IsCached() const;
    float progress() const;
    void Dispose() override;

    // The cache's word for a version.
    static std::string VersionText(const BundleVersion& version);
    // Every cached version of the file named by the address's last part goes, except this one.
    static void ClearOtherCachedVersions(const std::string& bundle, const BundleVersion& version);

    BundleVersion bundle_hash{};
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = 3;
    int attempts_left = 0;
    bool cached_version = false;
    std::string last_error;
    std::shared_ptr<Engine::Bundle> loaddedBundle;

protected:
    Engine::Routine GetInstruction() override;
    void OnLoadDoneReturn(std::shared_ptr<Engine::Bundle> bundle);

private:
    static Engine::Routine Download(std::shared_ptr<LoadAssetBundle> self);
    void BreakLoad(std::shared_ptr<Engine::Bundle> result);
    // True when the load should give up.
    bool IsBreakOnError(std::string message);
    void Report(const std::string& value) const;

    std::vector<Callback> listeners;
    std::unique_ptr<Engine::WebRequest> request;
};

}  // namespace Qel::AssetBundles
