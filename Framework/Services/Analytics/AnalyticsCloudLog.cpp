/*
 * Receives facade events through a handler and passes them to the device's analytics service. A
 * startup hook subscribes Log, which sorts events into three cases: no values, a screen view, and
 * everything else. GetParameter converts each ordinary value to a type the service takes. Screen
 * views also depend on collectScreenView, a flag shared between Log and
 * RefreshCollectScreenViewEvent, which draws it again.
 */
#include "Framework/Services/Analytics/AnalyticsCloudLog.h"

#include <limits>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Framework/Services/RemoteConfig/RemoteConfig.h"
#include "Framework/Utils/Utils.h"

namespace Qel::AnalyticsLog {

namespace {

// Holds the result of the latest draw, so screen views between two draws are sent or withheld
// together rather than sampled one by one.
Engine::RunStatic<bool> collectScreenView{true};

std::string Trimmed(std::string text)
{
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2. The
    // limit is applied after this, so outer blanks do not use it up.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.size() > AnalyticsCloudLog::textLimit) text.resize(AnalyticsCloudLog::textLimit);
    return text;
}

std::string TextOf(const AnalyticsValue& value)
{
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    // Handled before the visit because bool is an arithmetic type, and std::to_string would turn
    // it into "1" or "0".
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::visit(
        [](auto v) -> std::string {
            if constexpr (std::is_arithmetic_v<decltype(v)>) return std::to_string(v);
            return {};
        },
        value);
}

void Send(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters)
{
    // Without a service on this device the event is dropped silently.
    if (auto* service = Engine::Device::Analytics()) service->LogEvent(name, parameters);
}

void StartUp()
{
    AnalyticsCloudLog::Subscribe();
}

}  // namespace

void AnalyticsCloudLog::Subscribe()
{
    Engine::Log::Info("Qel Analytics: mobile analytics services start");
    // Removing the handler before adding it keeps a repeated call from sending every event twice.
    AnalyticsManager::RemoveEventHandler(&AnalyticsCloudLog::Log);
    AnalyticsManager::AddEventHandler(&AnalyticsCloudLog::Log);
    RefreshCollectScreenViewEvent();
    Services::RemoteConfig::Update(&AnalyticsCloudLog::RefreshCollectScreenViewEvent);
}

void AnalyticsCloudLog::RefreshCollectScreenViewEvent()
{
    // A divisor of 1 or less keeps screen views without drawing. A divisor of 4 draws from
    // Range(1, 5) and keeps them only when the result is 1.
    int n = Services::RemoteConfig::GetInt(screenViewReduceKey, screenViewReduceFactor, false);
    *collectScreenView = n <= 1 || Engine::Random::Range(1, n + 1) == 1;
}

bool AnalyticsCloudLog::CollectScreenView()
{
    return *collectScreenView;
}

Engine::AnalyticsParameter AnalyticsCloudLog::GetParameter(const std::string& key, const AnalyticsValue& value)
{
    // Integers travel as 64-bit values but must fit in 32 bits: 3000000000 throws, and since Log
    // catches that before sending, the whole event is dropped and not just this value.
    auto whole = [&](long long v) -> Engine::AnalyticsParameter {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw std::overflow_error("analytics value '" + key + "' is outside the 32-bit range");
        return {key, static_cast<std::int64_t>(v)};
    };
    if (auto* i = std::get_if<int>(&value)) return whole(*i);
    if (auto* l = std::get_if<long long>(&value)) return whole(*l);
    if (auto* f = std::get_if<float>(&value)) return {key, static_cast<double>(*f)};
    if (auto* d = std::get_if<double>(&value)) return {key, *d};
    // What is left, strings and bools among it, goes as trimmed text, so a true flag arrives as
    // "true".
    return {key, Trimmed(TextOf(value))};
}

void AnalyticsCloudLog::Log(std::string_view eventName, const AnalyticsFields* values)
{
    try {
        std::string name(eventName.substr(0, AnalyticsManager::event_name_limit));
        std::vector<Engine::AnalyticsParameter> parameters;
        if (!values || values->Empty()) {
            Send(name, parameters);
            return;
        }
        if (name == "LogScreen") {
            if (!*collectScreenView) return;
            const AnalyticsValue* message = values->Find(AnalyticsManager::default_field_name);
            if (!message) throw std::invalid_argument("a screen view without its \"message\"");
            // The message field becomes the screen name and the screen class is added, hence one
            // more than the fields: a message and two others make four parameters.
            parameters.reserve(values->Size() + 1);
            parameters.push_back(
                {std::string(Engine::AnalyticsService::screenClassParameter), std::string("game.scene")});
            parameters.push_back({std::string(Engine::AnalyticsService::screenNameParameter), TextOf(*message)});
            for (auto& [key, value] : *values)
                if (key != AnalyticsManager::default_field_name) parameters.push_back(GetParameter(key, value));
            Send(Engine::AnalyticsService::screenViewEvent, parameters);
            return;
        }
        for (auto& [key, value] : *values) parameters.push_back(GetParameter(key, value));
        Send(name, parameters);
    } catch (...) {
        // Errors end here, so a bad value costs one event and does not disturb the code that
        // raised it.
        Utils::LogException(std::current_exception(), "AnalyticsCloudLog");
    }
}

ENGINE_STARTUP_HOOK(AfterSceneLoad, StartUp);

}  // namespace Qel::AnalyticsLog
