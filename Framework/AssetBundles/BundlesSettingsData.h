#pragma once
// The content bundle settings of this run: how the main manifest is used, how often it is
// refreshed, whether downloads wait for the network, the alternative storage root and the
// configured bundles. They ship as the JSON resource "AssetBundlesSettings"; a missing resource
// gives the defaults below.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qel::AssetBundles {

class ManagedBundle;

// Flags: what the main manifest is asked for.
enum class ManifestLogic : std::int32_t {
    Disabled = 1,
    CheckLanguages = 2,
    CheckHashVersion = 4,
    CheckAll = 6,
};

constexpr ManifestLogic operator|(ManifestLogic a, ManifestLogic b)
{
    return static_cast<ManifestLogic>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

struct BundleManifestStateExtension {
    // Every flag of `valid` is set in `current`.
    static bool HasState(ManifestLogic current, ManifestLogic valid)
    {
        auto v = static_cast<std::int32_t>(valid);
        return (static_cast<std::int32_t>(current) & v) == v;
    }
};

struct BundlesSettingsData {
    static constexpr const char* resourcePath = "AssetBundlesSettings";

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    // Days; 0 or less refreshes the manifest on every run.
    std::int32_t update_manifest_delay = 7;
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    std::string global_bundle_storage_alernativePath;
    // Index 0 is the language bundle ("main" + ".locale", one file per language), index 1 the
    // shared one ("main" + "nonlanguage.locale").
    std::vector<std::shared_ptr<ManagedBundle>> bundles;

    BundlesSettingsData();

    // The record of this run, read on first use; reading it switches the bundle log on or off.
    static BundlesSettingsData& Current();
    // Reads a settings text over the defaults; problems are logged against `file`.
    static BundlesSettingsData Parse(std::string_view text, std::string_view file);
};

}  // namespace Qel::AssetBundles
