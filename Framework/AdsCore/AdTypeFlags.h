#pragma once
// The kinds of advert as a set of flags: what a build supports, what must stay on, what is enabled.

#include <cstdint>
#include <string>

namespace Qel::ADS {

enum class AdTypeFlags : std::int32_t {
    None = 0,
    Small = 1,  // banner
    Interstitial = 2,
    Rewarded = 4,
    AppOpen = 8,
    Everything = 15,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasAny(AdTypeFlags set, AdTypeFlags kinds)
{
    return (set & kinds) != AdTypeFlags::None;
}
constexpr bool HasAll(AdTypeFlags set, AdTypeFlags kinds)
{
    return (set & kinds) == kinds;
}

// "None", "Everything", or the names of the kinds joined by ", ", for log lines.
std::string ToString(AdTypeFlags flags);

}  // namespace Qel::ADS
