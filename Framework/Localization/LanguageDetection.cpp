/*
 * Finds the language to start with and answers questions about the settings' language lists.
 * DetectLanguage tries the saved choice, then the mapped device language, then a related one, and
 * last the main language. Device languages the game has no member for are given numbers from 1000
 * up, so they can be logged and compared but do not pass for a real member.
 */
#include <algorithm>

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Languages {

namespace {

using Engine::SystemLanguage;

// Past every member, so that it prints as its number and is never offered.
constexpr int unknownLanguageBase = 1000;

Language MapDeviceLanguage(SystemLanguage device)
{
    switch (device) {
    case SystemLanguage::Catalan: return Language::Spanish;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return Language::Chinese;
    case SystemLanguage::Afrikaans: return Language::None;
    case SystemLanguage::Hindi:
    case SystemLanguage::Unknown: return static_cast<Language>(unknownLanguageBase + static_cast<int>(device));
    default: break;
    }
    // Matched by member name, so a language spelled alike in both enums needs no case above.
    if (auto lang = Qel::EnumFromName<Language>(Engine::ToString(device))) return *lang;
    return static_cast<Language>(unknownLanguageBase + static_cast<int>(device));
}

std::string PrintName(Language lang)
{
    // A value without a member has an empty name; one mapped to 1005 prints as "1005".
    auto name = Qel::EnumName(lang);
    return name.empty() ? std::to_string(static_cast<int>(lang)) : std::string(name);
}

}  // namespace

bool IsAvailable(Language lang)
{
    const auto& list = Qel::QelSettings::Settings().available_languages;
    return std::find(list.begin(), list.end(), lang) != list.end();
}

int IndexOfLocalStorage(Language lang)
{
    if (lang == Language::None) return -1;
    const auto& list = Qel::QelSettings::Settings().localized_local_storage;
    auto it = std::find(list.begin(), list.end(), lang);
    // The position in the list, not the enum's number: with {English, Russian}, Russian gives 1.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool IsLocalStorage(Language lang)
{
    return IndexOfLocalStorage(lang) >= 0;
}

void SaveSetting(Language lang)
{
    // DetectLanguage casts this number back, so the members' numbers must stay fixed for saved
    // choices to keep their meaning.
    Engine::Preferences::SetInt(currentLanguageKey, static_cast<int>(lang));
    Qel::NextFrameCall::SavePrefs();
}

Language GetMainLanguage()
{
    const auto& list = Qel::QelSettings::Settings().available_languages;
    if (list.empty() || std::find(list.begin(), list.end(), Language::English) != list.end()) return Language::English;
    return list.front();
}

Language GetSystemLanguage()
{
    Language lang = MapDeviceLanguage(Engine::Device::Language());
    Qel::Utility::QelDebugExtensions::Log(Qel::QelDebug::Localization, "Device language is " + PrintName(lang));
    return lang;
}

Language GetOverrideLanguage(Language lang)
{
    // Applied once and not chained; Russian itself comes back unchanged.
    switch (lang) {
    case Language::Belarusian:
    case Language::Latvian:
    case Language::Lithuanian:
    case Language::Ukrainian: return Language::Russian;
    default: return lang;
    }
}

Language DetectLanguage(bool checkAvailable)
{
    auto saved = static_cast<Language>(Engine::Preferences::GetInt(currentLanguageKey, 0));
    // The saved choice has to be offered even when checkAvailable is false.
    if (saved != Language::None && IsAvailable(saved)) return saved;
    Language device = GetSystemLanguage();
    // Without the check, the device language is returned even if the list lacks it.
    if (!checkAvailable || IsAvailable(device)) return device;
    Language neighbour = GetOverrideLanguage(device);
    // A Latvian device gets Russian where that is offered; with {German, French} it gets German,
    // the first entry, as English is missing too.
    return IsAvailable(neighbour) ? neighbour : GetMainLanguage();
}

std::string GetLanguageName()
{
    return PrintName(GetLanguage());
}

}  // namespace Languages
