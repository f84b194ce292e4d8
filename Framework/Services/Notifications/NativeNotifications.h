#pragma once
// Local notifications, the reminders a phone shows while the game is closed. A fluent builder
// makes one record, which travels to the phone's notification plug-in as JSON; off Android every
// operation does nothing.
//
//     NativeNotifications::Builder("Acorn Clinic", "The patients are waiting").DelaySeconds(3600).Build();

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Qel {

// What a platform does with notifications; the operations of the notification plug-in.
class INativeNotification {
public:
    virtual ~INativeNotification() = default;
    virtual void CancelById(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RestorePausedNotifications() = 0;
    virtual std::optional<std::string> GetLaunchIntent() = 0;
    virtual std::optional<std::string> GetAllNotifications() = 0;
    virtual void CancelObsoleteNotifications() = 0;
    // False when the notification was not scheduled.
    virtual bool InitNotification(const std::string& recordJson) = 0;
};

class NativeNotifications {
public:
    static constexpr const char* defaultBackgroundName = "qel_style_1";
    static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr const char* defaultStyleName = "qel_notification_default";

    // One notification; the fields are the record's members, in order.
    class Builder {
    public:
        int id = -1;
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;  // ms since 1970 UTC; 0 is unset
        std::int64_t repeatRate = 0;  // ms; 0 fires once
        std::string intentInfo;
        int sound = 1;
        int visibleIcon = 1;
        std::string url;
        std::string backgroundName = defaultBackgroundName;
        std::string smallIconName = defaultSmallIconName;
        std::string styleName = defaultStyleName;
        bool isCustomNotification = false;

        Builder() = default;
        Builder(std::string title, std::string message);
        Builder(int id, std::string title, std::string message, bool custom);

        Builder& DelayMillis(std::int64_t ms);
        Builder& DelaySeconds(std::int64_t seconds) { return DelayMillis(seconds * 1000); }
        Builder& TargetTime(std::chrono::system_clock::time_point time);
        // One minute after that clock time on the next such weekday (0 Sunday), today included.
        Builder& TargetTime(int dayOfWeek, int hours, int minutes);
        Builder& RepeatMillis(std::int64_t ms);
        Builder& RepeatSeconds(std::int64_t seconds) { return RepeatMillis(seconds * 1000); }
        Builder& RepeatDays(std::int64_t days) { return RepeatMillis(days * 86'400'000); }
        Builder& OpenIntent(std::string text);
        Builder& Sound(bool on);
        Builder& VisibleIcon(bool on);
        Builder& OpenUrl(std::string link);
        Builder& Background(std::string resource);
        Builder& SmallIcon(std::string resource);
        Builder& StyleType(std::string style);

        std::string ToJson() const;
        // False, with an error, without a target time, and when the platform did not schedule it.
        bool Build();
    };

    static INativeNotification& Platform();
    static void CancelById(int id) { Platform().CancelById(id); }
    static void CancelAllNotifications() { Platform().CancelAllNotifications(); }
    static void RestorePausedNotifications() { Platform().RestorePausedNotifications(); }
    static std::optional<std::string> GetLaunchIntent() { return Platform().GetLaunchIntent(); }
    static std::optional<std::string> GetAllNotifications() { return Platform().GetAllNotifications(); }
    static void CancelObsoleteNotifications() { Platform().CancelObsoleteNotifications(); }

    // The developer menu's test: a notification 10 s from now, then the game quits.
    static void CreateTestNotificationAndQuit();
    static int RandomId();
};

}  // namespace Qel
