#pragma once
// The language service: which languages the project offers, the saved choice, the detection from
// the device's language, the current language, and the operations that change it. A change takes
// effect when the new language is ready, which OnLangChange announces.

#include <string>

#include "Framework/Events/SafeEvent.h"
#include "Framework/Startup/Language.h"

namespace Languages {

// The preference holding the player's choice (0 or absent: none).
inline constexpr const char* currentLanguageKey = "CurrentLanguage";

bool IsAvailable(Language lang);
// The index in the settings' list of languages shipped inside the application; -1 when absent.
int IndexOfLocalStorage(Language lang);
bool IsLocalStorage(Language lang);
// Stores the choice and saves the preferences on the next frame.
void SaveSetting(Language lang);
// English when the offered list is empty or holds it, else the list's first.
Language GetMainLanguage();
// The device's language as a project language; a language the project has no member for comes
// back as a value outside the enumeration, which no availability test accepts.
Language GetSystemLanguage();
// The saved choice when it is still offered, else the device's language; with `checkAvailable`
// a language that is not offered falls back to Russian for its neighbours, then the main language.
Language DetectLanguage(bool checkAvailable);
// Belarusian, Latvian, Lithuanian and Ukrainian speak Russian; every other comes back unchanged.
Language GetOverrideLanguage(Language lang);

// The current language: the loaded one once a sound storage is installed, else the detected one.
Language GetLanguage();
std::string GetLanguageName();

// Switches to a language; nothing happens until the storage has it ready.
void SetLanguage(Language lang);
// Switches to the first offered language whose member name is exactly `name`.
void SetLanguageByName(const std::string& name);
// The offered language after the current one, wrapping round; the current one when it is not offered.
Language GetNextLanguage();

// Raised each time a language has become ready (the same list as LocalizationStorage's).
Qel::SafeEvent<void(Language)>& OnLangChange();

}  // namespace Languages
