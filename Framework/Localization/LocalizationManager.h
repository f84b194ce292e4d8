#pragma once
// The front of the languages: it holds the installed sound storage and the loaded text table,
// switches languages, loads each language's text table, and answers which text belongs to a key
// and which clip has a name in the current language.
//
//     label.text = LocalizationManager::GetString("play_btn", "Play");
//     voice.clip = LocalizationManager::GetSound("6wj-115");

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Events/SafeEvent.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/TextFormat.h"

namespace Engine {
class AudioClip;
}

namespace Qel::Localization {
class LocalizationStorage;
class LocalizationText;
}  // namespace Qel::Localization

namespace Qel {

class LocalizationManager {
public:
    static constexpr const char* earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";

    static SafeEvent<void(Languages::Language)>& OnLanguageLoaded();

    // Installs the storage and loads the given language, or the detected one for None.
    static void Initialize(std::shared_ptr<Localization::LocalizationStorage> storage, Languages::Language target);
    static Localization::LocalizationStorage* Storage();
    static void SetLanguage(Languages::Language lang);
    static Languages::Language GetLanguage();

    // Starts loading a language's text table unless texts are off or it is the loaded one.
    static void InitLanguageText(Languages::Language lang);
    // The answer of every text loader. A table for a language that is no longer wanted is dropped;
    // a failure falls back to the main language's table.
    static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> result, bool successfully,
                                      Languages::Language lang);
    static const Localization::LocalizationText* Text();
    static Languages::Language LoadedTextLang();

    // The key's text; `defValue` for a missing key, or "####" and an error when that is empty.
    // Before a table is loaded: `defValue`, with an error unless texts are off.
    static std::string GetString(std::string_view key, std::string_view defValue);
    // A missing key gives "####" without an error.
    static std::string GetString(std::string_view key);

    static std::string FileExtension(TextFormat format);

    static void AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage);
    // The clip of the current language, else the shared one; null when neither has it.
    static std::shared_ptr<Engine::AudioClip> GetSound(std::string_view name);
};

}  // namespace Qel
