/*
 * Clips are stored and looked up under lower-case names, so adding and searching both have to pass
 * through Lower. SetReadyLanguage is the closing step of a switch and brings in the localization
 * manager for the texts.
 */
#include "Framework/Localization/LocalizationStorage.h"

#include "Engine/Audio/AudioClip.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"

namespace Qel::Localization {

namespace {

// Changes only the letters A to Z, whatever the locale: "Menu-A1" becomes "menu-a1", and bytes of
// other alphabets stay as they are.
std::string Lower(std::string_view name)
{
    std::string out(name);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

SafeEvent<void(Languages::Language)>& LocalizationStorage::OnLanguageLoaded()
{
    // Clears itself when the run ends.
    static SafeEvent<void(Languages::Language)> event;
    return event;
}

Languages::Language LocalizationStorage::GetLoadedLang() const
{
    return loadedLang == Languages::Language::None ? Languages::DetectLanguage(false) : loadedLang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) const
{
    auto it = languageSounds.find(Lower(name));
    // A miss leaves the caller's clip untouched.
    if (it == languageSounds.end()) return false;
    clip = it->second;
    return true;
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) const
{
    if (nonlanguageSounds.empty()) {
        clip = nullptr;
        return true;
    }
    auto it = nonlanguageSounds.find(Lower(name));
    if (it == nonlanguageSounds.end()) return false;
    clip = it->second;
    return true;
}

void LocalizationStorage::AddSound(const Clip& clip, Sounds& sounds)
{
    if (!clip) return;
    if (!sounds.emplace(Lower(clip->Name()), clip).second)
        Utility::QelDebugExtensions::Error(QelDebug::Localization, "Can't add sound [" + clip->Name() + "]");
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang, bool save)
{
    // Stored before the event is raised, so a listener that asks for the current language gets the
    // new one.
    loadedLang = lang;
    // None is recorded but never requested, saved or announced.
    if (lang == Languages::Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

}  // namespace Qel::Localization
