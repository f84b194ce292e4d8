/*
 * Collects a notification's fields and passes them to the phone as one JSON text. The Builder's
 * setters only store values and return the builder, so they chain, and the last time given wins.
 * Build() checks the time, fills in a missing id and hands the record to Platform(), which creates
 * one implementation on first use: the plug-in caller on Android, a do-nothing one elsewhere. The
 * static cancel and query methods go through that same object, as do the developer menu entries.
 */
#include "Framework/Services/Notifications/NativeNotifications.h"

#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/UI/CanvasConstructor.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

namespace {

constexpr const char* androidClass = "com.qelplugins.notification.Notification";
constexpr const char* obsoleteCleanedKey = "ObsoleteNotifications";

// Lets callers skip the platform check. Its InitNotification returns false, so Build() reports the
// notification as not scheduled.
class NotSupportedNotification final : public INativeNotification {
public:
    void CancelById(int) override {}
    void CancelAllNotifications() override {}
    void RestorePausedNotifications() override {}
    std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
    std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
    void CancelObsoleteNotifications() override {}
    bool InitNotification(const std::string&) override { return false; }
};

// The plug-in, with the host activity first in every call. Its first failure turns it off for the run.
class AndroidNotification final : public INativeNotification {
public:
    void CancelById(int id) override { Call("cancelNotificationById", id); }
    void CancelAllNotifications() override { Call("cancelAllNotification"); }
    void RestorePausedNotifications() override { Call("restoreNotifications"); }
    std::optional<std::string> GetLaunchIntent() override { return Call("getLastIntentContent"); }
    std::optional<std::string> GetAllNotifications() override { return Call("getAllSavedNotificationsString"); }
    void CancelObsoleteNotifications() override { Call("cancelObsoleteNotifications"); }
    bool InitNotification(const std::string& recordJson) override
    {
        // A one-time cleaning before the first record is handed over. The flag is stored before
        // the call, so a failed cleaning is not tried again on later notifications.
        if (Engine::Preferences::GetInt(obsoleteCleanedKey, 0) != 1) {
            Engine::Preferences::SetInt(obsoleteCleanedKey, 1);
            CancelObsoleteNotifications();
        }
        // The returned text is not examined: having one, even an empty one, counts as scheduled.
        return Call("initNotification", recordJson).has_value();
    }

private:
    template <class... A>
    std::optional<std::string> Call(const char* method, A&&... args)
    {
        if (!validClass) return std::nullopt;
        try {
            return Engine::NativeBridge::CallStaticString(androidClass, method, Engine::NativeBridge::CurrentActivity(),
                                                          std::forward<A>(args)...);
        } catch (...) {
            // The logged count includes the activity, which is not part of the pack: a failing
            // cancelNotificationById is reported with 2 args.
            Utils::LogException(
                std::current_exception(),
                fmt::format("NativeNotifications: Exeption in method {} with {} args\n", method, sizeof...(A) + 1));
            // From here on each call returns nullopt without reaching the plug-in, for as long as
            // this object lives.
            validClass = false;
            return std::nullopt;
        }
    }

    bool validClass = true;
};

Engine::RunStatic<std::shared_ptr<INativeNotification>> instance;

std::int64_t MillisSinceEpoch(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

void AddActiveNotificationInfoToHiddenMenu(std::string& text)
{
    // With no answer from the platform this adds just an empty line to the text.
    text += NativeNotifications::GetAllNotifications().value_or(std::string()) + "\n";
}
QEL_HIDDEN_MENU_EXTENSION(BuildInfo, 0, AddActiveNotificationInfoToHiddenMenu);

void AddTestButtonToHiddenMenu(Engine::UI::RectTransform& row)
{
    CanvasConstructor::AddButton(row, "Test Push", &NativeNotifications::CreateTestNotificationAndQuit);
}
QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AddTestButtonToHiddenMenu);

}  // namespace

int NativeNotifications::RandomId()
{
    // Drawn ids stay far below 10020, the fixed id of the test notification, so they cannot
    // replace it.
    return Engine::Random::Range(50, 1500);
}

NativeNotifications::Builder::Builder(std::string title_, std::string message_)
    : id(RandomId()), title(std::move(title_)), message(std::move(message_))
{
}

NativeNotifications::Builder::Builder(int id_, std::string title_, std::string message_, bool custom)
    : id(id_), title(std::move(title_)), message(std::move(message_)), isCustomNotification(custom)
{
}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(std::int64_t ms)
{
    // The delay counts from this call and not from Build(), so a builder kept for a while fires
    // correspondingly sooner after it is built.
    targetTime = MillisSinceEpoch(std::chrono::system_clock::now()) + ms;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(std::chrono::system_clock::time_point time)
{
    targetTime = MillisSinceEpoch(time);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(int dayOfWeek, int hours, int minutes)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Days until the wanted weekday, 0 to 6. Adding 7 keeps the remainder from going negative: on
    // Saturday (6), asking for Monday (1) gives (1 - 6 + 7) % 7 = 2. The day may run past the
    // month's end, as mktime carries the 33rd over into the next month.
    local.tm_mday += (dayOfWeek - local.tm_wday + 7) % 7;
    local.tm_hour = hours;
    // Minute 59 becomes 60 here, which mktime turns into the next full hour.
    local.tm_min = minutes + 1;
    local.tm_sec = 0;
    // Leaves mktime to work out daylight saving for the target day; today's value could shift the
    // time by an hour when the clocks change in between.
    local.tm_isdst = -1;
    return TargetTime(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatMillis(std::int64_t ms)
{
    repeatRate = ms;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string text)
{
    intentInfo = std::move(text);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::Sound(bool on)
{
    // Stored as 1 or 0 so that the record carries a number, not a JSON true or false.
    sound = on ? 1 : 0;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::VisibleIcon(bool on)
{
    visibleIcon = on ? 1 : 0;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::OpenUrl(std::string link)
{
    url = std::move(link);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string resource)
{
    backgroundName = std::move(resource);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::SmallIcon(std::string resource)
{
    smallIconName = std::move(resource);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::StyleType(std::string style)
{
    styleName = std::move(style);
    return *this;
}

std::string NativeNotifications::Builder::ToJson() const
{
    // The ordered variant writes members as they are inserted, where the default json type would
    // sort them by name. The texts must be valid UTF-8, since dump() throws on anything else.
    nlohmann::ordered_json record;
    record["id"] = id;
    record["title"] = title;
    record["message"] = message;
    record["targetTime"] = targetTime;
    record["repeatRate"] = repeatRate;
    record["intentInfo"] = intentInfo;
    record["sound"] = sound;
    record["visibleIcon"] = visibleIcon;
    record["url"] = url;
    record["backgroundName"] = backgroundName;
    record["smallIconName"] = smallIconName;
    record["styleName"] = styleName;
    record["isCustomNotification"] = isCustomNotification;
    return record.dump();
}

bool NativeNotifications::Builder::Build()
{
    if (targetTime == 0) {
        Engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return false;
    }
    // The drawn id is kept in the builder, so after Build() the caller can read it for CancelById,
    // and a second Build() uses the same id.
    if (id == -1) id = RandomId();
    bool scheduled = Platform().InitNotification(ToJson());
    // Development builds log the record whether or not it was scheduled.
    if (Utility::QelDebugExtensions::DevelopmentBuild())
        Engine::Log::Info(
            "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall "
            "Icon: {}\nIcon: {}\nTarget URL: {}",
            id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
    return scheduled;
}

INativeNotification& NativeNotifications::Platform()
{
    // Created on first use and then shared, which lets the Android object remember that its
    // plug-in has failed.
    if (!*instance) {
        if (Engine::Device::Platform() == Engine::RuntimePlatform::Android)
            *instance = std::make_shared<AndroidNotification>();
        else
            *instance = std::make_shared<NotSupportedNotification>();
    }
    return **instance;
}

void NativeNotifications::CreateTestNotificationAndQuit()
{
    Builder(10020, "Test Title", "Test message", true).DelayMillis(10'000).Build();
    // Written out before quitting, because building the notification may just have set the
    // cleaning flag.
    Engine::Preferences::Save();
    Engine::Device::RequestQuit();
}

}  // namespace Qel
