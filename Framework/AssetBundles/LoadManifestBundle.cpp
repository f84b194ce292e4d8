/*
 * Downloads the bundle that holds the main manifest and hands out the manifest read from it. The
 * constructor registers OnBundle with the base loader, so a finished download reaches it like any
 * other listener. OnBundle reads the manifest, schedules the release of the bundle and then
 * answers the callers gathered in manifestListeners.
 */
#include "Framework/AssetBundles/LoadManifestBundle.h"

#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleManifest.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::AssetBundles {

LoadManifestBundle::LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}

LoadManifestBundle::LoadManifestBundle(std::string manifestUrl) : LoadAssetBundle(std::move(manifestUrl))
{
    allow_update_app_dialogue = false;
    allowed_attempts = 0;
    // The listener lives inside this loader, so it can never outlive it.
    LoadAssetBundle::OnComplete([this](const std::shared_ptr<Engine::Bundle>& bundle) { OnBundle(bundle); });
}

LoadManifestBundle& LoadManifestBundle::OnComplete(ManifestCallback callback)
{
    // An empty callback is dropped here, because calling an empty std::function later would throw.
    if (callback) manifestListeners.push_back(std::move(callback));
    return *this;
}

std::string LoadManifestBundle::GetMainManifestURL()
{
    PathInfo manifest{BundlesManager::GetBundle(BundlesManager::localizedBundle).path.prefix,
                      PathInfo::GetPlatformFolderName()};
    return manifest.Path(Languages::Language::None);
}

// Listeners are answered on failure too: they get null when the download brought no bundle or the
// manifest in it could not be read.
void LoadManifestBundle::OnBundle(const std::shared_ptr<Engine::Bundle>& bundle)
{
    std::shared_ptr<const Engine::BundleManifest> manifest;
    if (bundle) {
        std::string error;
        if (auto read = Engine::BundleManifest::FromBundle(*bundle, &error))
            manifest = std::make_shared<const Engine::BundleManifest>(std::move(*read));
        else
            Utility::QelDebugExtensions::Error(QelDebug::AssetBundles, "The main manifest cannot be read: " + error);
        // The manifest is read out, so the archive can go; not now, while its listeners still run.
        auto weak = std::weak_ptr<LoadAssetBundle>(std::static_pointer_cast<LoadAssetBundle>(shared_from_this()));
        // The queued call holds only a weak pointer, so it neither keeps the loader alive nor
        // touches one that is already gone.
        NextFrameCall::Add([weak] {
            if (auto self = weak.lock()) self->loaddedBundle.reset();
        });
    }
    // The list is emptied before the calls, so each listener is answered once, and one added from
    // inside a callback waits for the next answer instead of disturbing this loop.
    auto listeners = std::move(manifestListeners);
    manifestListeners.clear();
    for (auto& listener : listeners) listener(manifest);
}

}  // namespace Qel::AssetBundles
