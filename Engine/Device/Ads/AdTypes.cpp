/*
 * Turns enum values into their names by using each value as an index into a table, so a table must
 * keep its enumerators' order and grow with them. A value beyond the table makes at() throw
 * std::out_of_range.
 */
#include "Engine/Device/Ads/AdTypes.h"

#include <array>

namespace Engine {

std::string_view ToString(AdKind kind)
{
    constexpr std::array<std::string_view, 3> names = {"Banner", "Interstitial", "Rewarded"};
    return names.at(static_cast<std::size_t>(kind));
}

std::string_view ToString(BannerPosition position)
{
    // Ordered by the enumerators' explicit numbers: BottomCenter is 3 and so picks the fourth
    // name.
    constexpr std::array<std::string_view, 10> names = {"TopCenter",   "TopLeft",     "TopRight",     "BottomCenter",
                                                        "BottomLeft",  "BottomRight", "MiddleCenter", "MiddleLeft",
                                                        "MiddleRight", "Undefined"};
    return names.at(static_cast<std::size_t>(position));
}

std::string_view ToString(AdAudience audience)
{
    constexpr std::array<std::string_view, 3> names = {"Mixed", "Children", "NotChildren"};
    return names.at(static_cast<std::size_t>(audience));
}

std::string_view ToString(ConsentStatus consent)
{
    constexpr std::array<std::string_view, 3> names = {"Undefined", "Accepted", "Denied"};
    return names.at(static_cast<std::size_t>(consent));
}

}  // namespace Engine
