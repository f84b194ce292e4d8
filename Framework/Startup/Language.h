/*
 * Ties each language's number to its name, in both directions. The enum fixes the numbers, and the
 * table below it lists the same members as pairs of name and value for the enum name helpers. Both
 * are written by hand, so a new language needs a line in each and a larger array size.
 */
#pragma once
// The languages the game may speak. Member names are data: they name a text table's column, a
// language's voice folder and, in lower case, the language part of content paths. None stands
// for no language (nothing loaded, no saved choice). Values 40 to 49 have no member.

#include <array>
#include <cstdint>

#include "Framework/Utils/EnumNames.h"

namespace Languages {

// The numbers are written out so that adding or moving a member shifts no other: the settings file
// may give a language by number as well as by name.
enum class Language : std::int32_t {
    // Being zero, this is also what a value-initialized Language holds.
    None = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    // Counting from 0 to 53 passes 54 numbers, of which 44 are members; the table visits just
    // those.
    Hindi = 50,
    Filipino = 51,
    Kazakh = 52,
    Taiwanese = 53,
};

}  // namespace Languages

// Has to be seen before the first use of the name helpers with this enum, so it stands beside the
// enum in the same header.
template <>
struct Qel::EnumMembers<Languages::Language> {
    using L = Languages::Language;
    // The size is 40 members from 0 to 39 plus four from 50 to 53; a longer list does not compile.
    static constexpr std::array<EnumMember<L>, 44> list{{
        {"None", L::None},
        {"Arabic", L::Arabic},
        {"Basque", L::Basque},
        {"Belarusian", L::Belarusian},
        {"Bulgarian", L::Bulgarian},
        {"Catalan", L::Catalan},
        {"Chinese", L::Chinese},
        {"Czech", L::Czech},
        {"Danish", L::Danish},
        {"Dutch", L::Dutch},
        {"English", L::English},
        {"Estonian", L::Estonian},
        {"Faroese", L::Faroese},
        {"Finnish", L::Finnish},
        {"French", L::French},
        {"German", L::German},
        {"Greek", L::Greek},
        {"Hebrew", L::Hebrew},
        {"Hungarian", L::Hungarian},
        {"Icelandic", L::Icelandic},
        {"Indonesian", L::Indonesian},
        {"Italian", L::Italian},
        {"Japanese", L::Japanese},
        {"Korean", L::Korean},
        {"Latvian", L::Latvian},
        {"Lithuanian", L::Lithuanian},
        {"Norwegian", L::Norwegian},
        {"Polish", L::Polish},
        {"Portuguese", L::Portuguese},
        {"Romanian", L::Romanian},
        {"Russian", L::Russian},
        {"SerboCroatian", L::SerboCroatian},
        {"Slovak", L::Slovak},
        {"Slovenian", L::Slovenian},
        {"Spanish", L::Spanish},
        {"Swedish", L::Swedish},
        {"Thai", L::Thai},
        {"Turkish", L::Turkish},
        {"Ukrainian", L::Ukrainian},
        {"Vietnamese", L::Vietnamese},
        {"Hindi", L::Hindi},
        {"Filipino", L::Filipino},
        {"Kazakh", L::Kazakh},
        {"Taiwanese", L::Taiwanese},
    }};
};
