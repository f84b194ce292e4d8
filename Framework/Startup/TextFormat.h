#pragma once
// The form in which the text tables are stored: none, one JSON or XML document with one root,
// or several roots. The settings name it; the text tables read it.

#include <array>
#include <cstdint>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

enum class TextFormat : std::uint8_t {
    none = 0,
    JsonSingleRoot = 1,
    XmlSingleRoot = 2,
    Obsolete = 3,
    JsonSeveralRoot = 4,
    XmlSeveralRoot = 5,
};

template <>
struct EnumMembers<TextFormat> {
    static constexpr std::array<EnumMember<TextFormat>, 6> list{{
        {"none", TextFormat::none},
        {"JsonSingleRoot", TextFormat::JsonSingleRoot},
        {"XmlSingleRoot", TextFormat::XmlSingleRoot},
        {"Obsolete", TextFormat::Obsolete},
        {"JsonSeveralRoot", TextFormat::JsonSeveralRoot},
        {"XmlSeveralRoot", TextFormat::XmlSeveralRoot},
    }};
};

}  // namespace Qel
