/*
 * Ties each event number to the text that AnalyticsManager logs for it.
 */
#pragma once
// The framework's analytics event names: an event is sent under its member's name.

#include <array>
#include <cstdint>

#include "Framework/Utils/EnumNames.h"

namespace Qel {

// The numbers are written out and have gaps, so a new member can be added without shifting the
// others.
enum class AnalyticsEvents : std::int32_t {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

template <>
struct EnumMembers<AnalyticsEvents> {
    using E = AnalyticsEvents;
    // A new event needs an entry here and a higher count: too many entries fail to compile, too
    // few leave blank ones at the end.
    static constexpr std::array<EnumMember<E>, 9> list{{
        {"StartApplication", E::StartApplication},
        {"CloseApplication", E::CloseApplication},
        {"LogScreen", E::LogScreen},
        {"Promo", E::Promo},
        {"VersionApplication", E::VersionApplication},
        {"Custom", E::Custom},
        {"LevelComplete", E::LevelComplete},
        {"DownloadFromServer", E::DownloadFromServer},
        {"Notification", E::Notification},
    }};
};

}  // namespace Qel
