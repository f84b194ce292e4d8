#pragma once
// The configured content bundles of the run: those of the project settings' bundle paths, or the
// two defaults, the language bundle (index 0, "<language>.locale") and the shared one (index 1,
// "nonlanguage.locale"), both under the content server's root.

#include <memory>
#include <string_view>

#include "Framework/AssetBundles/ManagedBundle.h"

namespace Qel::AssetBundles {

class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    // Throws std::out_of_range for an index outside the list.
    static ManagedBundle& GetBundle(int index);
    // The first bundle with exactly that postfix; null for none.
    static ManagedBundle* GetBundle(std::string_view postfix);
    static int CountBundles();

    // Refreshes the main manifest, then loads every loaded bundle afresh and reloads the scene,
    // whose transition waits for them. Bundles that are not loaded are left alone.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
};

}  // namespace Qel::AssetBundles
