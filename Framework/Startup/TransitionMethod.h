#pragma once
// How a scene switch covers the screen: Default takes the project settings' method, Tween fades,
// None switches with no fade duration.

#include <array>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

enum class TransitionMethod { Default = 0, Tween = 1, None = 2 };

template <>
struct EnumMembers<TransitionMethod> {
    static constexpr std::array<EnumMember<TransitionMethod>, 3> list{{
        {"Default", TransitionMethod::Default},
        {"Tween", TransitionMethod::Tween},
        {"None", TransitionMethod::None},
    }};
};

}  // namespace Qel
