#pragma once
// The simulated phone behind `--device phone`: the plug-in classes a phone build calls, adverts
// as test cards, remote values from a file and analytics that only record. Every call it gets is
// written to the log and kept in a list for tests, which also tell each service to fail, to
// answer late or to answer from another thread. Nothing leaves the machine.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Device/DeviceSettings.h"
#include "Engine/Device/NativeValue.h"
#include "Engine/Device/Phone/AnswerQueue.h"

namespace Engine {

class SimulatedAds;
class RemoteConfigService;
class AnalyticsService;
class EngineAnalyticsService;

enum class PhoneService { Notification, Vibration, Review, Update, Locale, RemoteConfig, Analytics, EngineAnalytics };

struct PluginCall {
    std::string className, method;
    std::vector<NativeValue> args;
};

struct AnalyticsRecord {
    std::string backEnd;  // "mobile" or "engine"
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;  // as text: 7, 0.5, "text"
};

class SimulatedPhone {
public:
    static constexpr const char* notificationClass = "com.qelplugins.notification.Notification";
    static constexpr const char* vibrationClass = "com.qelplugins.nativevibration.Vibration";
    static constexpr const char* reviewClass = "com.qelplugins.review.AppReviewBridge";
    static constexpr const char* updateClass = "com.qelplugins.appupdate.AppUpdateBridge";
    static constexpr const char* localeClass = "java.util.Locale";

    explicit SimulatedPhone(DeviceSettings settings);
    ~SimulatedPhone();
    SimulatedPhone(const SimulatedPhone&) = delete;
    SimulatedPhone& operator=(const SimulatedPhone&) = delete;

    const DeviceSettings& Settings() const { return settings_; }
    ServiceBehaviour& Behaviour(PhoneService service) { return behaviours_[static_cast<std::size_t>(service)]; }

    SimulatedAds& Ads() { return *ads_; }
    RemoteConfigService& RemoteConfig() { return *remoteConfig_; }
    AnalyticsService& Analytics() { return *analytics_; }
    EngineAnalyticsService& EngineAnalytics() { return *engineAnalytics_; }
    AnswerQueue& Answers() { return answers_; }

    std::vector<PluginCall> PluginCalls() const;
    std::vector<AnalyticsRecord> AnalyticsEvents() const;
    // The notifications scheduled and not cancelled, as the JSON records they came as.
    std::vector<std::string> ScheduledNotifications() const;
    void ClearRecords();

    // Once a frame on the main thread: late answers that are due.
    void Pump() { answers_.Pump(); }

    // Used by the simulated services.
    void Record(PluginCall call);
    void Record(AnalyticsRecord event);
    std::vector<std::pair<int, std::string>>& Notifications() { return notifications_; }
    std::mutex& Mutex() const { return mutex_; }

private:
    DeviceSettings settings_;
    std::array<ServiceBehaviour, 8> behaviours_{};
    AnswerQueue answers_;
    mutable std::mutex mutex_;
    std::vector<PluginCall> calls_;
    std::vector<AnalyticsRecord> events_;
    std::vector<std::pair<int, std::string>> notifications_;
    std::unique_ptr<SimulatedAds> ads_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<EngineAnalyticsService> engineAnalytics_;
};

}  // namespace Engine
