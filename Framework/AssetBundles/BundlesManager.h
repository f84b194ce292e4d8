#pragma once
// The configured content bundles of the run, from the bundle settings (by default the language
// bundle, index 0, "<language>.locale", and the shared one, index 1, "nonlanguage.locale", both
// under the content server's root), and when each is loaded: bundles for every scene during the
// first transition, scene-bound bundles on the way into their scenes, bundles marked for
// preparation one after another in the background once the zero scene is gone.

#include <memory>
#include <string_view>

#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/AssetBundles/ManagedBundle.h"

namespace Qel::AssetBundles {

struct BundlesSettingsData;

class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    // The bundle settings; null while content bundles are off.
    static BundlesSettingsData* settings();
    static BundlesSettingsData* Init() { return settings(); }

    // Throws std::out_of_range for an index outside the list.
    static ManagedBundle& GetBundle(int index);
    // The first bundle with exactly that postfix; null for none.
    static ManagedBundle* GetBundle(std::string_view postfix);
    static int CountBundles();
    static void LoadForNextScene(int bundleIndex, ManagedBundle::Callback callback);
    static void LoadAsync(int bundleIndex, ManagedBundle::Callback callback);

    // Refreshes the main manifest, then loads every loaded bundle afresh and reloads the scene,
    // whose transition waits for them. Bundles that are not loaded are left alone.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
    static void ReloadAllBundlesAndScene(const MainManifest::Manifest& manifest);

    // The start-up once the zero scene has loaded: each bundle's scene logic, then the
    // background preparation as soon as the zero scene is gone.
    static void StaticStartup();
    static void PrepareLoaders(const MainManifest::Manifest& manifest);
    // The next bundle that needs preparing starts loading; the one after it waits for its end.
    static void PrepareNext();
};

}  // namespace Qel::AssetBundles
