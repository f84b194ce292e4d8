#pragma once
// The set of advert types as bits, as the advert state keeps them and the advert service
// switches its formats by them. Its member names appear in log lines.

#include <cstdint>
#include <string>

namespace Qel::ADS {

enum class AdTypeFlags : std::uint32_t {
    None = 0,
    Small = 1,
    Interstitial = 2,
    Rewarded = 4,
    AppOpen = 8,
    Everything = 15,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasAll(AdTypeFlags set, AdTypeFlags bits)
{
    return (set & bits) == bits;
}
constexpr bool HasAny(AdTypeFlags set, AdTypeFlags bits)
{
    return (set & bits) != AdTypeFlags::None;
}

// "None", "Everything", or the member names of the bits joined by ", ".
std::string ToString(AdTypeFlags flags);

}  // namespace Qel::ADS
