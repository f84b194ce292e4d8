/*
 * Turns language names, locale strings and environment variables into SystemLanguage values, and
 * values back into names. The environment reader picks one locale string and hands it to the
 * locale reader, which cuts it into language and region and looks the language up in a table of
 * codes. Both tables are constant, so the functions share no changing state. Input that matches
 * nothing gives Unknown, while an environment that names no locale gives English.
 */
#include "Engine/Device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Engine {
namespace {

// Indexed by the enum's value, so the order must match the enum exactly, and Unknown must stay
// last: it sets the array's size and is the fallback name.
constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown) + 1> names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown"};

// ISO 639 codes (and the old ones some systems still use) of the languages on the list.
constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string_view ToString(SystemLanguage language)
{
    // A negative value cast to size_t becomes huge, so one bounds check catches numbers off either
    // end and gives "Unknown".
    auto i = static_cast<std::size_t>(language);
    return i < names.size() ? names[i] : names.back();
}

SystemLanguage SystemLanguageFromName(std::string_view name)
{
    std::string wanted = Lower(name);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Lower(names[i]) == wanted) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale)
{
    // Drop the encoding and modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested before lowering, so only the capitals count; "C.UTF-8" also lands here because its
    // encoding is already gone.
    if (locale == "C" || locale == "POSIX") return SystemLanguage::English;
    std::string full = Lower(locale);
    for (auto& c : full)
        if (c == '-') c = '_';
    // With dashes made underscores, "pt-BR" splits into "pt" and "br"; with no underscore the
    // region stays empty.
    std::string language = full.substr(0, full.find('_'));
    std::string region = full.size() > language.size() ? full.substr(language.size() + 1) : std::string();

    if (language == "zh") {
        // Chinese never reaches the table, since its script depends on the region: "zh_TW" and
        // "zh-Hant-HK" give Traditional, a bare "zh" or "zh_CN" Simplified.
        bool traditional = region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (auto& [code, value] : codes)
        if (code == language) return value;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // LANGUAGE is a list of preferences: the first one speaks.
        std::string_view first(value);
        first = first.substr(0, first.find(':'));
        // Only an empty first entry, as in ":de", moves on to the next variable; a language not in
        // the table returns Unknown at once.
        if (!first.empty()) return SystemLanguageFromLocale(first);
    }
    return SystemLanguage::English;
}

}  // namespace Engine
