#pragma once
// Which language the game would speak, and which one it speaks now: the project's language list,
// the player's saved choice, and the device's language mapped onto the game's languages. Once the
// localization side has installed its loaded-language query, the current language is the one it
// has loaded; before that, the detected one. Main thread only.

#include <functional>
#include <span>
#include <string>

#include "Framework/Startup/Language.h"

namespace Languages {

inline constexpr const char* currentLanguagePref = "CurrentLanguage";

std::span<const Language> AvailableLanguages();
bool IsAvailable(Language language);
// -1 for None or a language whose content does not ship inside the app.
int IndexOfLocalStorage(Language language);
bool IsLocalStorage(Language language);

// Saves the player's choice with the next frame's save of the preferences.
void SaveSetting(Language language);

Language GetLanguage();
// The member name; a value without a member prints as its number.
std::string GetLanguageName();
// English when the list is empty or holds it, else the list's first language.
Language GetMainLanguage();
// The device's language mapped onto the game's languages, and logged.
Language GetSystemLanguage();
// The saved choice when it is still offered, else the device language; with `checkAvailable`
// the device language falls back to a related offered one, then to the main language.
Language DetectLanguage(bool checkAvailable);
// The language whose content stands in for a close relative that has none of its own.
Language GetOverrideLanguage(Language language);
bool IsMuslim();

// The localization side installs the query of the language its storage has loaded; an empty
// function removes it. It is forgotten when the run ends.
void InstallLoadedLanguageQuery(std::function<Language()> query);

}  // namespace Languages
