#pragma once
// The mobile analytics back end: turns the facade's events into the service's own calls, screen
// views into its standard screen-view event. Whether this run sends its screen views at all is
// drawn once from the remote sampling divisor, and drawn again when fresh remote values arrive.

#include <string_view>

#include "Engine/Device/Services/AnalyticsService.h"
#include "Framework/Analytics/AnalyticsManager.h"

namespace Qel::AnalyticsLog {

class AnalyticsCloudLog {
public:
    // The remote key's first letter is the Cyrillic capital Es.
    static constexpr const char* screenViewReduceKey = "СuttingScreenViewEvent";
    static constexpr int screenViewReduceFactor = 1;
    static constexpr std::size_t textLimit = 100;

    // After the first scene has loaded; subscribes once however often it runs.
    static void Subscribe();
    static void RefreshCollectScreenViewEvent();
    static bool CollectScreenView();

    static void Log(std::string_view eventName, const AnalyticsFields* values);
    static Engine::AnalyticsParameter GetParameter(const std::string& key, const AnalyticsValue& value);
};

}  // namespace Qel::AnalyticsLog
