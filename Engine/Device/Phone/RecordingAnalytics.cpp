// The simulated phone's analytics services: each event is written to the log and kept for tests,
// and sent nowhere.

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Device/Phone/PhoneParts.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/Device/Services/AnalyticsService.h"
#include "Engine/Device/Services/EngineAnalyticsService.h"

namespace Engine {
namespace {

// Visitor that turns a parameter value into text for both services, whose variants differ: one
// holds 64-bit integers and doubles, the other ints and floats. Each alternative has its own exact
// overload, so no conversion has to be chosen. Texts get quotes, which keeps the text "7" apart
// from the number 7 in a record.
struct AsText {
    std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(int v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return fmt::format("\"{}\"", v); }
};

// Common end of both services' events. The failure check comes first, so an event that fails is
// neither logged nor recorded and the caller gets the exception.
void Keep(SimulatedPhone& phone, PhoneService service, AnalyticsRecord record)
{
    if (phone.Behaviour(service).fail)
        throw std::runtime_error(fmt::format("the simulated {} analytics failed", record.backEnd));
    std::vector<std::string> shown;
    shown.reserve(record.values.size());
    for (auto& [k, v] : record.values) shown.push_back(fmt::format("{}={}", k, v));
    Log::Info("Simulated phone: {} analytics event {} ({})", record.backEnd, record.name, fmt::join(shown, ", "));
    // Moved only now, as the log line above still reads the record.
    phone.Record(std::move(record));
}

// Holds the phone by reference while the phone owns the service, so it must not be used after the
// phone is gone.
class RecordingAnalytics final : public AnalyticsService {
public:
    explicit RecordingAnalytics(SimulatedPhone& phone) : phone_(phone) {}
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override
    {
        AnalyticsRecord r{"mobile", std::string(name), {}};
        for (auto& p : parameters) r.values.emplace_back(p.name, std::visit(AsText{}, p.value));
        Keep(phone_, PhoneService::Analytics, std::move(r));
    }

private:
    SimulatedPhone& phone_;
};

class RecordingEngineAnalytics final : public EngineAnalyticsService {
public:
    explicit RecordingEngineAnalytics(SimulatedPhone& phone) : phone_(phone) {}
    void CustomEvent(std::string_view name,
                     std::span<const std::pair<std::string, EngineAnalyticsValue>> values) override
    {
        AnalyticsRecord r{"engine", std::string(name), {}};
        for (auto& [k, v] : values) r.values.emplace_back(k, std::visit(AsText{}, v));
        Keep(phone_, PhoneService::EngineAnalytics, std::move(r));
    }
    void SetLimitUserTracking(bool limit) override { Setting("limit_user_tracking", limit); }
    void SetDeviceStatistics(bool collect) override { Setting("device_statistics", collect); }

private:
    // A switch is recorded as an event named after the setting: SetLimitUserTracking(true) gives
    // "limit_user_tracking" with value=true, unquoted because it does not pass through AsText. It
    // also bypasses Keep, so the service's fail flag has no effect on it.
    void Setting(const char* name, bool on)
    {
        Log::Info("Simulated phone: engine analytics {} {}", name, on ? "on" : "off");
        phone_.Record(AnalyticsRecord{"engine", name, {{"value", on ? "true" : "false"}}});
    }
    SimulatedPhone& phone_;
};

}  // namespace

// The factories return the interface, so the classes themselves can stay in the unnamed namespace.
std::unique_ptr<AnalyticsService> MakeRecordingAnalytics(SimulatedPhone& phone)
{
    return std::make_unique<RecordingAnalytics>(phone);
}

std::unique_ptr<EngineAnalyticsService> MakeRecordingEngineAnalytics(SimulatedPhone& phone)
{
    return std::make_unique<RecordingEngineAnalytics>(phone);
}

}  // namespace Engine
