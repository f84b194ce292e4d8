#pragma once
// The engine's own analytics service: custom events with texts, floats and integers, and two
// privacy switches.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Engine {

using EngineAnalyticsValue = std::variant<int, float, std::string>;

class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;
    virtual void CustomEvent(std::string_view name,
                             std::span<const std::pair<std::string, EngineAnalyticsValue>> values) = 0;
    virtual void SetLimitUserTracking(bool limit) = 0;
    virtual void SetDeviceStatistics(bool collect) = 0;
};

}  // namespace Engine
