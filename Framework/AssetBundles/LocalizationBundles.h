#pragma once
// The voice storage when content bundles are on (on a phone): the clips of the chosen language come
// from its bundle (bundle 0) and the shared clips from bundle 1, downloaded from the content server
// or read from the cache. A language is announced and saved only once its own clips arrived; a
// language whose bundle failed may be asked for again; when nothing arrives at the first start the
// main language counts as ready without clips, so the game plays on silently.

#include <memory>

#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/Events/SafeEvent.h"
#include "Framework/Localization/LocalizationStorage.h"

namespace Engine {
class Bundle;
}

namespace Qel::AssetBundles {

class LocalizationBundles : public Localization::LocalizationStorage {
public:
    // Called whenever the target language is set.
    SafeEvent<void(Languages::Language)> OnTargetChanged;

    // Asks for the main manifest; the first language is chosen when it answers.
    void Start();

    void InitLanguage() override {}
    void InitLanguage(Languages::Language requiredLang) override;
    Languages::Language GetLoadedLang() const override;
    bool IsLanguageReady() const override;
    Languages::Language TargetLanguage() const { return targetLang; }

    void InitMainManifest(const MainManifest::Manifest& manifest);
    void LanguageBundleFreeMemory();

    // The storage installed, when it is this kind; null otherwise.
    static LocalizationBundles* Current();

private:
    void OnLanguageBundle(const std::shared_ptr<Engine::Bundle>& bundle, Languages::Language lang);
    void OnNonLanguageBundle(const std::shared_ptr<Engine::Bundle>& bundle);
    // The bundle's clips into one of the dictionaries; false when it held none.
    bool TakeClips(const Engine::Bundle& bundle, Sounds& into);

    Languages::Language targetLang = Languages::Language::None;
    // Ready in the main language only so that the game plays on: its clips never came.
    bool withoutClips = false;
};

}  // namespace Qel::AssetBundles
