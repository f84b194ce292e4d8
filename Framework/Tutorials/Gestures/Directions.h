#pragma once
// The four ways a finger points or swipes, as the finger's animation names spell them.

#include <array>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };

template <>
struct EnumMembers<Directions> {
    static constexpr std::array<EnumMember<Directions>, 4> list{{
        {"Up", Directions::Up},
        {"Down", Directions::Down},
        {"Left", Directions::Left},
        {"Right", Directions::Right},
    }};
};

}  // namespace Qel
