/*
 * Works out the game's language from the query installed by the localization side, the saved
 * preference and the device. GetLanguage asks the query first; without one it runs DetectLanguage,
 * which tests the saved choice against the settings' list and then maps the device language. The
 * mapping can yield values the list does not hold, which is why DetectLanguage has a checking
 * mode. The installed query is the one piece of state kept here.
 */
#include "Framework/Languages/Languages.h"

#include <algorithm>

#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/Utils.h"

namespace Languages {

namespace {

using Engine::SystemLanguage;

Engine::RunStatic<std::function<Language()>> loadedLanguage;

// On Android "Hindi" is what the platform reports for several languages it has no name for;
// the default locale's own name tells which one it really is.
Language AndroidLocaleLanguage()
{
    try {
        auto name = Engine::NativeBridge::CallStaticString("java.util.Locale", "getDefaultDisplayLanguage",
                                                           std::string("en-US"));
        return Qel::Utils::ToEnum<Language>(name, Language::English);
    } catch (...) {
        // An exception from the Java call ends here, so detection goes on with English.
        return Language::English;
    }
}

Language MapDeviceLanguage(SystemLanguage device)
{
    switch (device) {
    case SystemLanguage::Catalan: return Language::Spanish;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return Language::Chinese;
    case SystemLanguage::Afrikaans: return Language::None;
    case SystemLanguage::Hindi:
        if (Engine::Device::Platform() == Engine::RuntimePlatform::Android) return AndroidLocaleLanguage();
        [[fallthrough]];
    case SystemLanguage::Unknown:
        // No member of the game's list: no availability test accepts it.
        return static_cast<Language>(1000 + static_cast<int>(device));
    // The two enums are matched by member name; a device language without a namesake becomes None.
    default: return Qel::EnumFromName<Language>(Engine::ToString(device)).value_or(Language::None);
    }
}

bool IsRussianNeighbour(Language language)
{
    return language == Language::Belarusian || language == Language::Latvian || language == Language::Lithuanian ||
           language == Language::Ukrainian;
}

}  // namespace

std::span<const Language> AvailableLanguages()
{
    return Qel::QelSettings::Settings().available_languages;
}

bool IsAvailable(Language language)
{
    auto list = AvailableLanguages();
    return std::find(list.begin(), list.end(), language) != list.end();
}

int IndexOfLocalStorage(Language language)
{
    // None is turned away first, so it has no index even if the list holds it. With {English,
    // Russian} in the list, Russian gives 1 and German -1.
    if (language == Language::None) return -1;
    const auto& list = Qel::QelSettings::Settings().localized_local_storage;
    auto it = std::find(list.begin(), list.end(), language);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool IsLocalStorage(Language language)
{
    return IndexOfLocalStorage(language) >= 0;
}

void SaveSetting(Language language)
{
    // Stored as the enum's number and cast back in DetectLanguage, so renumbering Language would
    // change what saved choices mean.
    Engine::Preferences::SetInt(currentLanguagePref, static_cast<int>(language));
    Qel::NextFrameCall::SavePrefs();
}

Language GetLanguage()
{
    // The query runs on each call and must not call GetLanguage itself, or the two would recurse
    // without end.
    if (*loadedLanguage) return (*loadedLanguage)();
    return DetectLanguage(false);
}

std::string GetLanguageName()
{
    Language language = GetLanguage();
    auto name = Qel::EnumName(language);
    return name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name);
}

Language GetMainLanguage()
{
    auto list = AvailableLanguages();
    // The empty test also guards front() below, which needs at least one element.
    if (list.empty() || IsAvailable(Language::English)) return Language::English;
    return list.front();
}

Language GetSystemLanguage()
{
    Language language = MapDeviceLanguage(Engine::Device::Language());
    auto name = Qel::EnumName(language);
    Qel::Utility::QelDebugExtensions::Log(
        Qel::QelDebug::Localization,
        "Device language is " + (name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name)));
    return language;
}

Language DetectLanguage(bool checkAvailable)
{
    auto saved = static_cast<Language>(Engine::Preferences::GetInt(currentLanguagePref, 0));
    // A saved language that has since left the list is passed over, though the preference itself
    // stays untouched.
    if (saved != Language::None && IsAvailable(saved)) return saved;
    Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) return device;
    // With {English, Russian} offered, a Ukrainian device ends at Russian; with {English, German},
    // Russian is not offered either and the result is English.
    Language related = GetOverrideLanguage(device);
    return IsAvailable(related) ? related : GetMainLanguage();
}

Language GetOverrideLanguage(Language language)
{
    return IsRussianNeighbour(language) ? Language::Russian : language;
}

bool IsMuslim()
{
    // Goes by the mapped device language alone: neither the saved choice nor the loaded language
    // has a say.
    Language language = MapDeviceLanguage(Engine::Device::Language());
    return language == Language::Arabic || language == Language::Indonesian || language == Language::Turkish ||
           language == Language::Kazakh;
}

void InstallLoadedLanguageQuery(std::function<Language()> query)
{
    loadedLanguage = std::move(query);
}

}  // namespace Languages
