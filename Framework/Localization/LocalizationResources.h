#pragma once
// The sound storage over the content resources: the shared clips under "Sounds/NonLanguage/" and
// each language's voices under "Sounds/MultiLanguage/<Language>/". A switch replaces the
// language's clips at once.

#include <string>
#include <vector>

#include "Framework/Localization/LocalizationStorage.h"

namespace Qel::Localization {

class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* nonLanguageFolder = "Sounds/NonLanguage/";
    static constexpr const char* multiLanguageFolder = "Sounds/MultiLanguage/";

    // Loads the shared clips.
    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Languages::Language requiredLang) override;

    // Every sound under a resource folder, over all content roots, the first root winning a name.
    static std::vector<Clip> LoadAllSounds(const std::string& folder);

private:
    void InitLanguageSounds(Languages::Language lang);
};

}  // namespace Qel::Localization
