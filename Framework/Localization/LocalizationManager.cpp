/*
 * Front calls go through the installed storage and the loaded text table, both kept for the run.
 * SetLanguage passes to the storage, which loads the clips and comes back through
 * InitLanguageText; that starts a loader, and its outcome arrives in ResultLoadTextHandler. Clips
 * and texts therefore change separately, and the previous table keeps answering until a new one is
 * accepted. Initialize has to come before sounds are added or fetched.
 */
#include "Framework/Localization/LocalizationManager.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Audio/AudioClip.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LoadableLangText.h"
#include "Framework/Localization/LocalizationStorage.h"
#include "Framework/Localization/LocalizationText.h"
#include "Framework/Startup/QelSettings.h"

namespace Qel {

namespace {

using Languages::Language;
using Localization::LocalizationStorage;
using Localization::LocalizationText;

Engine::RunStatic<std::shared_ptr<LocalizationStorage>> storage;
// Empty until the first table is accepted; a failed load leaves the earlier table in place.
Engine::RunStatic<std::shared_ptr<LocalizationText>> text;
// The language whose table was asked for last: answers for any other are stale.
Engine::RunStatic<Language> wantedTextLang{Language::None};

void Error(const std::string& message)
{
    Utility::QelDebugExtensions::Error(QelDebug::Localization, message);
}

}  // namespace

SafeEvent<void(Language)>& LocalizationManager::OnLanguageLoaded()
{
    return LocalizationStorage::OnLanguageLoaded();
}

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> handler, Language target)
{
    storage = std::move(handler);
    // From now on the current language is the one whose texts and voices are loaded; the audio
    // core looks sounds up here once a storage is installed.
    Languages::InstallLoadedLanguageQuery([] { return LocalizationManager::GetLanguage(); });
    // A null handler is accepted: the query is installed and GetLanguage answers by detection, but
    // no language is loaded.
    if (!*storage) return;
    if (target == Language::None)
        (*storage)->InitLanguage();
    else
        (*storage)->InitLanguage(target);
}

// The pointer is not owning, and it is null until a storage is installed.
LocalizationStorage* LocalizationManager::Storage()
{
    return storage->get();
}

void LocalizationManager::SetLanguage(Language lang)
{
    // Before start-up has installed a storage there is nothing that could load the language.
    if (*storage) (*storage)->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage()
{
    return *storage ? (*storage)->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::InitLanguageText(Language lang)
{
    const auto& settings = QelSettings::Settings();
    if (settings.locale_text_format == TextFormat::none) return;
    if (*text && (*text)->LoadedLang() == lang) {
        // Recorded even though nothing is loaded. If table A is loaded, B is requested and the
        // player returns to A before B arrives, this makes the late answer for B stale.
        wantedTextLang = lang;
        return;
    }
    // Must be set before the loader starts, because the handler compares the answer's language
    // with it.
    wantedTextLang = lang;
    auto loader = std::make_shared<Localization::LoadableLangText>(
        settings.localized_text_path, settings.locale_text_format, &LocalizationManager::ResultLoadTextHandler, lang);
    // On the zero scene the first transition runs it, so the first scene opens with its texts.
    loader->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang)
{
    // This drops late failures as well as late tables, so a stale failure does not start the
    // fallback.
    if (lang != *wantedTextLang) return;
    if (successfully && result) {
        // The parser does not set the language, so it is stamped here. InitLanguageText relies on
        // it to recognize a table that is already loaded.
        result->loadedLang = lang;
        text = std::move(result);
        return;
    }
    // The fallback cannot loop: when the main language's own table fails, no further load is
    // started.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    Utility::QelDebugExtensions::Warning(QelDebug::Localization,
                                         fmt::format("Text file for {} not found !", EnumName(lang)));
}

// Null until a table is accepted. The next accepted table replaces this one, so callers should not
// keep the pointer across a language change.
const LocalizationText* LocalizationManager::Text()
{
    return text->get();
}

Language LocalizationManager::LoadedTextLang()
{
    return *text ? (*text)->LoadedLang() : Language::None;
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue)
{
    if (*text) return (*text)->Get(key, defValue);
    if (QelSettings::Settings().locale_text_format != TextFormat::none)
        Error(fmt::format("You try to get the string [{}] early. {}", key, earlyTryMessage));
    return std::string(defValue);
}

std::string LocalizationManager::GetString(std::string_view key)
{
    // The default passed on is not empty, and that is what keeps Get from logging a missing key.
    return GetString(key, LocalizationText::empty);
}

// Supplies what the text loader appends to a table's address. The single and several root forms
// share an extension, and the remaining formats get an empty one.
std::string LocalizationManager::FileExtension(TextFormat format)
{
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ".xml";
    default: return {};
    }
}

void LocalizationManager::AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage)
{
    // Checked first because the message below reads the clip's name.
    if (!clip) return Error("You try to add the NULL AudioClip");
    if (!*storage)
        return Error(fmt::format("You try to add the AudioClip [{}] early. {}", clip->Name(), earlyTryMessage));
    (*storage)->AddSound(clip, multilanguage);
}

std::shared_ptr<Engine::AudioClip> LocalizationManager::GetSound(std::string_view name)
{
    if (!*storage) {
        Error(fmt::format("You try to get the AudioClip [{}] early. {}", name, earlyTryMessage));
        return nullptr;
    }
    LocalizationStorage::Clip clip;
    // The order lets a language's clip win over a shared one of the same name. The shared lookup
    // can succeed with a null clip, so callers have to test the result even when no error was
    // logged.
    if ((*storage)->TryGetSoundLang(name, clip) || (*storage)->TryGetSoundNonLang(name, clip)) return clip;
    Error(fmt::format("Sound [{}] not found!", name));
    return nullptr;
}

}  // namespace Qel
