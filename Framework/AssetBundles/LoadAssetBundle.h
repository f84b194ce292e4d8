#pragma once
// The loadable item that fetches one content bundle: over https into the engine's bundle cache
// under a version, or from a local file. It waits for the network when allowed, aborts a download
// that stops moving, retries a set number of times, moves every later download of the run to the
// alternative server after the first failure, and on a phone answers a missing file with the
// offer to update the application. Made with make_shared.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/World/Ref.h"
#include "Framework/Scenes/LoadableObject.h"

namespace Engine {
class Bundle;
class WebRequest;
}  // namespace Engine

namespace Qel {
class WarningPanel;
}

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
    float progress() const override;
    void Dispose() override;
    // Reads the local file at the address at once, answers the listeners once and drops them.
    virtual std::shared_ptr<Engine::Bundle> Load();

    // Shows (when none is up) or closes the panel that asks to wait for the server.
    void HandleWaitServerConnection(bool isShow);

    // Set by the first download that fails while an alternative root is configured; it holds for
    // every loader until the run ends.
    static bool& isUsingAlternativeServer();
    // The address with the storage root replaced by the alternative root; none when either root
    // is empty or the result is not an https address.
    static std::optional<std::string> AlternativeAddress(const std::string& url);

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
    Engine::Ref<WarningPanel> network_panel;
    Engine::Ref<WarningPanel> server_panel;

protected:
    Engine::Routine GetInstruction() override;
    void OnLoadDoneReturn(const std::shared_ptr<Engine::Bundle>& bundle);

private:
    // What a finished request asks of the download: it has ended (the listeners have their
    // answer), it tries again at once, it waits for the application to be updated, or it counts
    // an error and tries again later.
    enum class Step { Finished, RetryNow, AwaitUpdate, Failed };
    struct Answer {
        Step step;
        std::string error{};
    };

    static Engine::Routine Download(std::shared_ptr<LoadAssetBundle> self);
    // Reads the answer of the request that has just ended; the address is the one it went to.
    Answer ReadAnswer(const std::string& address, const std::string& name, const std::string& version,
                      bool hasAlternative);
    void BreakLoad(const std::shared_ptr<Engine::Bundle>& result);
    // True when the load should give up.
    bool IsBreakOnError(std::string message);
    void Report(const std::string& value) const;
    void UseAlternativeServer();
    void LookAfterNetworkPanel();
    void CloseNetworkPanel();

    std::vector<Callback> listeners;
    std::unique_ptr<Engine::WebRequest> request;
};

}  // namespace Qel::AssetBundles
