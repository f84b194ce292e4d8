/*
 * Builds the log text for a set of advert kinds, naming the two whole-set values first and
 * otherwise walking a table in bit order.
 */
#include "Framework/AdsCore/AdTypeFlags.h"

#include <utility>

namespace Qel::ADS {

std::string ToString(AdTypeFlags flags)
{
    if (flags == AdTypeFlags::None) return "None";
    if (flags == AdTypeFlags::Everything) return "Everything";
    static constexpr std::pair<AdTypeFlags, const char*> names[] = {{AdTypeFlags::Small, "Small"},
                                                                    {AdTypeFlags::Interstitial, "Interstitial"},
                                                                    {AdTypeFlags::Rewarded, "Rewarded"},
                                                                    {AdTypeFlags::AppOpen, "AppOpen"}};
    std::string out;
    // Value 5 gives "Small, Rewarded"; bits with no table entry add nothing to the text.
    for (auto [kind, name] : names) {
        if (!HasAny(flags, kind)) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace Qel::ADS
