#pragma once
// The language a device is set to, as the platform reports it: one of a fixed list of language
// names, two Chinese variants and Unknown. The framework maps these names onto its own languages.

#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

std::string_view ToString(SystemLanguage language);
// Unknown for a name that is not on the list; the comparison ignores case.
SystemLanguage SystemLanguageFromName(std::string_view name);
// From a POSIX locale such as "ru_RU.UTF-8", "zh_TW" or "pt-BR"; "C" and "POSIX" read as English.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The language of the process environment: LANGUAGE, LC_ALL, LC_MESSAGES, then LANG.
SystemLanguage SystemLanguageFromEnvironment();

}  // namespace Engine
