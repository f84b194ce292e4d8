#pragma once
// The words of the advert-mediation contract: formats, banner positions and sizes, audience,
// consent and what an impression says about itself. Member names are printed in logs and saved,
// so ToString gives them exactly.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class BannerPosition {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomCenter = 3,
    BottomLeft = 4,
    BottomRight = 5,
    MiddleCenter = 6,
    MiddleLeft = 7,
    MiddleRight = 8,
    Undefined = 9
};

enum class BannerSize {
    NotSet = 0,
    Banner = 1,
    AdaptiveBanner = 2,
    SmartBanner = 3,
    Leaderboard = 4,
    MediumRectangle = 5,
    AdaptiveFullWidth = 6,
    ThinBanner = 7
};

enum class AdAudience { Mixed, Children, NotChildren };
enum class ConsentStatus { Undefined, Accepted, Denied };

// A set of formats, one bit each: banner 1, interstitial 2, rewarded 4.
using AdFormats = std::uint32_t;
constexpr AdFormats FormatBit(AdKind kind)
{
    return 1u << static_cast<unsigned>(kind);
}
constexpr AdFormats allAdFormats =
    FormatBit(AdKind::Banner) | FormatBit(AdKind::Interstitial) | FormatBit(AdKind::Rewarded);

struct AdImpression {
    AdKind format = AdKind::Banner;
    std::string network;     // the network's name as the mediation service names it
    std::string creativeId;  // may be empty
};

std::string_view ToString(AdKind kind);
std::string_view ToString(BannerPosition position);
std::string_view ToString(AdAudience audience);
std::string_view ToString(ConsentStatus consent);

}  // namespace Engine
