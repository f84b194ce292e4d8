#pragma once
// The engine-analytics back end: every facade event becomes one custom event, a screen view the
// event "LogScreen" with the single value "screen". On iOS it limits tracking first.

#include <string_view>

#include "Framework/Analytics/AnalyticsManager.h"

namespace Qel::AnalyticsLog {

class AnalyticsEngineLog {
public:
    // Before the first scene loads.
    static void Subscrbe();
    static void Log(std::string_view eventName, const AnalyticsFields* values);
};

}  // namespace Qel::AnalyticsLog
