#pragma once
// Beside a language button: while the voices of a newly chosen language download, the button is
// greyed and the progress image shows that language's flag filling up; when they are in, the
// button is white again and the progress image goes.

#include "Framework/AssetBundles/BundleLoadingProgress.h"
#include "Framework/Startup/Language.h"

namespace Qel::Localization {
class LangButton;
}

namespace Qel::AssetBundles {

class LanguageBundleProgress : public BundleLoadingProgress {
    ENGINE_COMPONENT(LanguageBundleProgress, BundleLoadingProgress)
public:
    Engine::Ref<Localization::LangButton> langButton;

    static void Reflect(Engine::Schema<LanguageBundleProgress>&) {}

    void Init() override;
    void OnDone() override;
    void OnTargetChanged(Languages::Language target);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};

}  // namespace Qel::AssetBundles
