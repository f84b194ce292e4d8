#pragma once
// A button that refreshes the main manifest and reloads every loaded bundle and the scene; it
// works once in its life, so repeated taps cannot queue reload after reload.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Schema.h"
#include "Framework/AssetBundles/BundleBehaviour.h"

namespace Qel::AssetBundles {

class UpdateAssetBundlesButton : public BundleBehaviour, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(UpdateAssetBundlesButton, BundleBehaviour)
public:
    bool valid = false;

    static void Reflect(Engine::Schema<UpdateAssetBundlesButton>&) {}

    void Init() override { valid = true; }
    void OnPointerClick(Engine::PointerEventData& e) override;
};

}  // namespace Qel::AssetBundles
