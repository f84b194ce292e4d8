/*
 * Turns a component's scene data into one Android notification. Awake queues Build after a delay;
 * Build works out the id, checks the saved mark, picks text and time, and hands the filled record
 * to NativeNotifications. The id names both the notification and the preference key of its mark,
 * so while `id` is -1, renaming the object or changing its minute makes it a new, unmarked
 * reminder.
 */
#include "Framework/Services/Notifications/NotificationBuilder.h"

#include <algorithm>
#include <ctime>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Framework/Services/Notifications/NativeNotifications.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Qel {

void NotificationBuilder::Reflect(Engine::Schema<NotificationBuilder>& s)
{
    s.Field("buildOnCreate", &Self::buildOnCreate)
        .Field("id", &Self::id)
        .Field("minuteOfDay", &Self::minuteOfDay)
        .Field("repeatDays", &Self::repeatDays)
        .Field("languages", &Self::languages)
        .Field("titles", &Self::titles)
        .Field("messages", &Self::messages);
}

void NotificationBuilder::Awake()
{
    if (Engine::Device::Platform() != Engine::RuntimePlatform::Android || !buildOnCreate) return;
    DelayedCallHandler::Invoke(this, {this, [this] { Build(); }}, buildDelay, false, true);
}

std::int64_t NotificationBuilder::TomorrowAt(int minute)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // mktime normalises fields that are out of range: day 32 rolls into the next month, and minute
    // 600 of hour 0 becomes 10:00.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = minute;
    local.tm_sec = 0;
    // -1 lets mktime work out whether daylight saving holds tomorrow; today's flag could move the
    // time by an hour around a change.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

int NotificationBuilder::NotificationId() const
{
    if (id != -1) return id;
    // FNV-1a of name and minute: the same reminder keeps its id, and so its mark, across runs.
    std::uint32_t hash = 2166136261u;
    for (char c : gameObject().Name() + "@" + std::to_string(minuteOfDay))
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Derived ids lie in 50 to 1499: a remainder of 0 gives 50, and 1449 gives 1499.
    return 50 + static_cast<int>(hash % 1450);
}

int NotificationBuilder::TextIndex() const
{
    // Lists of unequal length are cut to the shortest, so 3 languages, 3 titles and 2 messages
    // leave 2 usable entries.
    std::size_t count = std::min({languages.size(), titles.size(), messages.size()});
    if (count == 0) return -1;
    Engine::SystemLanguage device = Engine::Device::Language();
    for (std::size_t i = 0; i < count; ++i)
        if (languages[i] == device) return static_cast<int>(i);
    for (std::size_t i = 0; i < count; ++i)
        if (languages[i] == Engine::SystemLanguage::English) return static_cast<int>(i);
    return 0;
}

bool NotificationBuilder::Build()
{
    NativeNotifications::Builder record;
    record.id = NotificationId();
    record.RepeatDays(repeatDays);
    std::string mark = buildMarkPrefix + std::to_string(record.id);
    // The mark holds back repeating reminders only; a one-time reminder is built again whenever
    // Build runs.
    if (record.repeatRate != 0 && Engine::Preferences::HasKey(mark)) return false;
    int text = TextIndex();
    if (text < 0) {
        Engine::Log::Error("NotificationBuilder: localized text for not found.");
        return false;
    }
    record.title = titles[static_cast<std::size_t>(text)];
    record.message = messages[static_cast<std::size_t>(text)];
    record.targetTime = TomorrowAt(minuteOfDay);
    if (!record.Build()) return false;
    // Written only after the record was accepted, so a refused reminder is tried again by the next
    // Build.
    if (record.repeatRate != 0) Engine::Preferences::SetString(mark, "1");
    return true;
}

ENGINE_REGISTER_COMPONENT(NotificationBuilder);

}  // namespace Qel
