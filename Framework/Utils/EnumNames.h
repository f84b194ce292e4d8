#pragma once
// The names of an enumeration's members, for enumerations whose names are data: languages name
// text-table columns and voice folders, settings files spell members by name. An enumeration
// takes part by specialising EnumMembers with a `list` of its members in declaration order.

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Qel {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

template <class E>
struct EnumMembers;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    EnumMembers<E>::list;
};

namespace detail {
inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace detail

// The member's name, or empty text for a value that no member has.
template <NamedEnum E>
constexpr std::string_view EnumName(E value)
{
    for (const auto& m : EnumMembers<E>::list)
        if (m.value == value) return m.name;
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false)
{
    for (const auto& m : EnumMembers<E>::list)
        if (ignoreCase ? detail::EqualIgnoringCase(m.name, name) : m.name == name) return m.value;
    return std::nullopt;
}

}  // namespace Qel
