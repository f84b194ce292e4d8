#pragma once
// Where the voice clips of the languages come from: the clips of the current language and the
// clips shared by all, each by lower-case name. Implementations load a language's clips and then
// call SetReadyLanguage, which requests the language's texts, saves the choice and announces it.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Framework/Events/SafeEvent.h"
#include "Framework/Startup/Language.h"

namespace Engine {
class AudioClip;
}

namespace Qel::Localization {

class LocalizationStorage {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using Sounds = std::unordered_map<std::string, Clip>;

    // Raised with a language each time it has become ready; the same list as Languages::OnLangChange.
    static SafeEvent<void(Languages::Language)>& OnLanguageLoaded();

    virtual ~LocalizationStorage() = default;

    // Loads the language the player would speak.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Languages::Language requiredLang) = 0;
    // The ready language, or the detected one until a language is ready.
    virtual Languages::Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loadedLang != Languages::Language::None; }
    // Both ignore case. While no shared clip is known the shared lookup succeeds with no clip,
    // so that a game without shared clips logs nothing for them.
    virtual bool TryGetSoundLang(std::string_view name, Clip& clip) const;
    virtual bool TryGetSoundNonLang(std::string_view name, Clip& clip) const;

    // Keeps the first clip of a name; a second one is logged and dropped.
    void AddSound(const Clip& clip, Sounds& sounds);
    void AddSound(const Clip& clip, bool multilanguage)
    {
        AddSound(clip, multilanguage ? languageSounds : nonlanguageSounds);
    }

    const Sounds& LanguageSounds() const { return languageSounds; }
    const Sounds& NonlanguageSounds() const { return nonlanguageSounds; }

protected:
    // Marks the language ready, requests its texts, saves it when asked and announces it.
    void SetReadyLanguage(Languages::Language lang, bool save);

    Sounds languageSounds;
    Sounds nonlanguageSounds;
    Languages::Language loadedLang = Languages::Language::None;
};

}  // namespace Qel::Localization
