#pragma once
// A mobile analytics service: named events with typed parameters, and its own standard event
// and parameter names for screen views.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class AnalyticsService {
public:
    static constexpr std::string_view screenViewEvent = "screen_view";
    static constexpr std::string_view screenClassParameter = "screen_class";
    static constexpr std::string_view screenNameParameter = "screen_name";

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace Engine
