/*
 * Forwards facade events to the engine's own analytics as custom events. A startup hook runs
 * Subscrbe before the first scene loads, which sets the iOS privacy options and then adds Log as a
 * handler. Log builds a list of named values, reduced to the screen name for a screen view, and
 * gives it to Send, which does nothing when the device has no such service.
 */
#include "Framework/Services/Analytics/AnalyticsEngineLog.h"

#include "Engine/Device/Device.h"
#include "Engine/Device/Services/EngineAnalyticsService.h"
#include "Engine/World/Startup.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/StartupHooks.h"

namespace Qel::AnalyticsLog {

namespace {

std::string TextOf(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The visitor takes a reference, so the type is decayed before it is compared. The
            // bool test must precede std::to_string, which would give "1" or "0"; a new
            // alternative in AnalyticsValue must suit one of these branches or this will not
            // compile.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else
                return std::to_string(v);
        },
        value);
}

void Send(std::string_view name, const std::vector<std::pair<std::string, Engine::EngineAnalyticsValue>>& values)
{
    if (auto* service = Engine::Device::EngineAnalytics()) service->CustomEvent(name, values);
}

void StartUp()
{
    AnalyticsEngineLog::Subscrbe();
}

}  // namespace

void AnalyticsEngineLog::Subscrbe()
{
    StartupHooks::Done("AnalyticsEngineLog");
    // The limits are set before the handler is added, so this class sends no event ahead of them.
    if (Engine::Device::Platform() == Engine::RuntimePlatform::IPhonePlayer) {
        if (auto* service = Engine::Device::EngineAnalytics()) {
            service->SetLimitUserTracking(true);
            service->SetDeviceStatistics(false);
        }
    }
    // Taking the handler off first leaves exactly one subscription when this runs again.
    AnalyticsManager::RemoveEventHandler(&AnalyticsEngineLog::Log);
    AnalyticsManager::AddEventHandler(&AnalyticsEngineLog::Log);
}

void AnalyticsEngineLog::Log(std::string_view eventName, const AnalyticsFields* values)
{
    try {
        std::vector<std::pair<std::string, Engine::EngineAnalyticsValue>> sent;
        if (values && !values->Empty()) {
            if (eventName == "LogScreen") {
                const AnalyticsValue* message = values->Find(AnalyticsManager::default_field_name);
                if (!message) throw std::invalid_argument("a screen view without its \"message\"");
                // Only the message is kept for a screen view; its other fields are not sent.
                sent.emplace_back("screen", TextOf(*message));
            } else {
                for (auto& [key, value] : *values) {
                    // Strings, floats and ints keep their type. The rest becomes text, so a double
                    // of 0.5 is sent as "0.500000" and a bool as "true" or "false".
                    if (auto* text = std::get_if<std::string>(&value))
                        sent.emplace_back(key, *text);
                    else if (auto* f = std::get_if<float>(&value))
                        sent.emplace_back(key, *f);
                    else if (auto* i = std::get_if<int>(&value))
                        sent.emplace_back(key, *i);
                    else
                        sent.emplace_back(key, TextOf(value));
                }
            }
        }
        // An event without values still goes out, with an empty list.
        Send(eventName, sent);
    } catch (...) {
        Utility::QelDebugExtensions::Exception(QelDebug::Analytics, "AnalyticsEngineLog: the event was not sent",
                                               std::current_exception());
    }
}

ENGINE_STARTUP_HOOK(BeforeSceneLoad, StartUp);

}  // namespace Qel::AnalyticsLog
