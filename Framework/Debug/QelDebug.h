#pragma once
// The categories of the framework's log. The numbers are fixed (5 is unused); Game is free for
// the game's own lines.

#include <array>
#include <cstdint>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

enum class QelDebug : std::int32_t {
    Game = 0,
    ADS = 1,
    Audio = 2,
    Analytics = 3,
    AssetBundles = 4,
    SceneLoader = 6,
    Localization = 7,
};

template <>
struct EnumMembers<QelDebug> {
    static constexpr std::array<EnumMember<QelDebug>, 7> list{{
        {"Game", QelDebug::Game},
        {"ADS", QelDebug::ADS},
        {"Audio", QelDebug::Audio},
        {"Analytics", QelDebug::Analytics},
        {"AssetBundles", QelDebug::AssetBundles},
        {"SceneLoader", QelDebug::SceneLoader},
        {"Localization", QelDebug::Localization},
    }};
};

}  // namespace Qel
