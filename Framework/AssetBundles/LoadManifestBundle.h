#pragma once
// The loader of the main manifest: a bundle download that makes no retries and never asks for an
// update, and hands its listeners the manifest inside the bundle instead of the bundle itself.
// Made with make_shared.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/AssetBundles/LoadAssetBundle.h"

namespace Engine {
class BundleManifest;
}

namespace Qel::AssetBundles {

class LoadManifestBundle : public LoadAssetBundle {
public:
    using ManifestCallback = std::function<void(std::shared_ptr<const Engine::BundleManifest>)>;

    // At the main manifest's address.
    LoadManifestBundle();
    explicit LoadManifestBundle(std::string manifestUrl);

    using LoadAssetBundle::OnComplete;
    LoadManifestBundle& OnComplete(ManifestCallback callback);

    // The bundle storage root, the platform folder, the version folder when there is one, and the
    // platform folder again; under the streaming assets folder when bundle 0 has no root.
    static std::string GetMainManifestURL();

private:
    void OnBundle(const std::shared_ptr<Engine::Bundle>& bundle);

    std::vector<ManifestCallback> manifestListeners;
};

}  // namespace Qel::AssetBundles
