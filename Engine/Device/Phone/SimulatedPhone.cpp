/*
 * Builds the simulated services, registers the plug-ins with the native bridge and keeps the
 * records they make. Services and plug-ins add to the lists through Record, and tests read them
 * back as copies, with one mutex guarding both sides.
 */
#include "Engine/Device/Phone/SimulatedPhone.h"

#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/Phone/PhoneParts.h"
#include "Engine/Device/Services/AnalyticsService.h"
#include "Engine/Device/Services/EngineAnalyticsService.h"
#include "Engine/Device/Services/RemoteConfigService.h"

namespace Engine {

// The settings and the answer queue are declared before the service pointers, so they exist when
// the services are made and are destroyed after them.
SimulatedPhone::SimulatedPhone(DeviceSettings settings) : settings_(std::move(settings))
{
    ads_ = std::make_unique<SimulatedAds>(settings_, answers_);
    remoteConfig_ = MakeSimulatedRemoteConfig(*this);
    analytics_ = MakeRecordingAnalytics(*this);
    engineAnalytics_ = MakeRecordingEngineAnalytics(*this);
    RegisterSimulatedPlugins(*this);
}

SimulatedPhone::~SimulatedPhone()
{
    // Answers still on their way must not outlive the services they speak for.
    answers_.Finish();
    // These names must match those in RegisterSimulatedPlugins: a plug-in that stayed registered
    // would refer to a destroyed phone.
    for (const char* name : {notificationClass, vibrationClass, reviewClass, updateClass, localeClass})
        NativeBridge::Unregister(name);
}

std::vector<PluginCall> SimulatedPhone::PluginCalls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<AnalyticsRecord> SimulatedPhone::AnalyticsEvents() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> SimulatedPhone::ScheduledNotifications() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(notifications_.size());
    for (auto& [id, record] : notifications_) out.push_back(record);
    return out;
}

// Empties the calls and events only; scheduled notifications stay until they are cancelled.
void SimulatedPhone::ClearRecords()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
    events_.clear();
}

void SimulatedPhone::Record(PluginCall call)
{
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void SimulatedPhone::Record(AnalyticsRecord event)
{
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

}  // namespace Engine
