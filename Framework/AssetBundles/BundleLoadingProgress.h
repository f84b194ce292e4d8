#pragma once
// Shows how far one configured bundle has loaded: the image's fill and a whole-number percent
// label, which empties at 100 %. Reaching 100 % calls OnDone on the next frame.

#include <string>

#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Framework/AssetBundles/BundleBehaviour.h"

namespace Qel::AssetBundles {

class ManagedBundle;

class BundleLoadingProgress : public BundleBehaviour {
    ENGINE_COMPONENT(BundleLoadingProgress, BundleBehaviour)
public:
    // An index into the configured bundles.
    int bundle = 0;
    Engine::Ref<Engine::UI::Image> progress;
    Engine::Ref<Engine::UI::Text> percent;
    ManagedBundle* managedBundle = nullptr;
    float lastValue = 0;

    static void Reflect(Engine::Schema<BundleLoadingProgress>& s)
    {
        s.Field("bundle", &Self::bundle).Field("progress", &Self::progress).Field("percent", &Self::percent);
    }

    void Init() override;
    virtual void OnDone() {}
    // The label for a progress: a blank when done, else the truncated percent and "%".
    static std::string PercentText(float value);

protected:
    void Update() override;
};

}  // namespace Qel::AssetBundles
