/*
 * Passes language switches to LocalizationManager and steps through the offered languages. Nothing
 * is stored here: the list comes from the settings and the event from LocalizationStorage.
 */
#include <algorithm>

#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationStorage.h"
#include "Framework/Startup/QelSettings.h"

namespace Languages {

void SetLanguage(Language lang)
{
    Qel::Utility::QelDebugExtensions::Log(Qel::QelDebug::Localization,
                                          "SetLanguage: " + std::string(Qel::EnumName(lang)));
    Qel::LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(const std::string& name)
{
    // The name must match a member exactly, letter case included; otherwise nothing happens.
    for (Language lang : Qel::QelSettings::Settings().available_languages)
        if (Qel::EnumName(lang) == name) return SetLanguage(lang);
}

Language GetNextLanguage()
{
    const auto& list = Qel::QelSettings::Settings().available_languages;
    Language current = GetLanguage();
    auto it = std::find(list.begin(), list.end(), current);
    // Also catches an empty list, so front() below has an element.
    if (it == list.end()) return current;
    // Wraps around: with {English, Russian}, Russian is followed by English.
    return ++it == list.end() ? list.front() : *it;
}

Qel::SafeEvent<void(Language)>& OnLangChange()
{
    return Qel::Localization::LocalizationStorage::OnLanguageLoaded();
}

}  // namespace Languages
