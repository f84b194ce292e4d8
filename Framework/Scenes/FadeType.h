#pragma once
// How a transition covers the screen: an alpha fade, the fill curtain, or an animation that the
// loader itself never picks.

#include <array>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

enum class FadeType { Standard = 0, FillAmount = 1, Animation = 2 };

template <>
struct EnumMembers<FadeType> {
    static constexpr std::array<EnumMember<FadeType>, 3> list{{
        {"Standard", FadeType::Standard},
        {"FillAmount", FadeType::FillAmount},
        {"Animation", FadeType::Animation},
    }};
};

}  // namespace Qel
