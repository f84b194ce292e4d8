#pragma once
// The content server's main manifest for the run: loaded once and shared by every caller, it gives
// the bundles' versions and the languages on offer. A counter in the preferences, counted up at
// most once every few days, makes a refresh download the manifest anew while an ordinary start
// reads it from the bundle cache.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Startup/Language.h"

namespace Engine {
class BundleManifest;
}

namespace Qel {
class LoadableObject;
}

namespace Qel::AssetBundles {

class LoadManifestBundle;

class MainManifest {
public:
    enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };
    using Manifest = std::shared_ptr<const Engine::BundleManifest>;
    using ResultCall = std::function<void(Manifest)>;

    static constexpr const char* cacheVersionPref = "MainManifestCacheVersion";
    static constexpr const char* lastTimePref = "MainManifestLastTime";

    // A holder of one result callback, for callers that answer later.
    struct CallResult {
        ResultCall resultCall;
        void Call() const;
    };

    // Hands the manifest (or none) to `resultCall`: at once when it is known or the manifest is
    // not used, else when the running load ends. Returns that load, or null when answered at once.
    // A missing callback throws std::invalid_argument.
    static std::shared_ptr<LoadableObject> GetManifest(ResultCall resultCall, bool forceUpVersion);
    static State GetState();
    static Manifest Instance();
    static std::shared_ptr<LoadManifestBundle> Loader();
    // Bundles are on and the bundle settings do not disable the manifest.
    static bool IsEnabledManifestLogic();
    // The next GetManifest loads it again.
    static void Unload();

    // With the languages flag set, the manifest's languages replace the settings' list for the run.
    static void UpdateAvailableLanguagesList(const Manifest& manifest);
    // The languages shipped in the application, then every manifest entry that is bundle 0's
    // postfix after exactly a language name, in the manifest's order. Other entries go to
    // `notLocalized` when given. None without a manifest.
    static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
        const Manifest& manifest, std::vector<std::string>* notLocalized);

    // The manifest load's version: the assets version times the counter plus one, in the last part.
    static std::uint32_t ManifestVersion(std::uint32_t assetsVersion, int counter);

private:
    static void BufferManifest(Manifest manifest);
};

}  // namespace Qel::AssetBundles
