// Local notifications: the record the plug-in gets, its times, and the scene reminder's once-only rule.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "Engine/Device/NativeBridge.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Framework/Services/Notifications/NativeNotifications.h"
#include "Framework/Services/Notifications/NotificationBuilder.h"
#include "Tests/Framework/Services/PhoneFixture.h"

namespace Qel {
namespace {

using Builder = NativeNotifications::Builder;

// Follows local notifications from the record a Builder makes to the calls the simulated phone
// receives. The first tests look at the record's fields, its times and what happens off Android or
// with a failing plug-in. The later ones use NotificationBuilder, which picks a text by language,
// aims at a minute of tomorrow and remembers in the preferences that a repeating reminder was
// scheduled. Times are real clock times, so expectations are computed from the current moment.
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::tm Local(std::int64_t ms)
{
    // Whole seconds are enough here, so the milliseconds are cut off. localtime_r fills the
    // caller's struct and leaves the shared buffer of localtime alone.
    auto t = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

class NotificationTest : public PhoneTest {};

TEST_F(NotificationTest, TheRecordHasItsThirteenMembersInOrder)
{
    Builder record("Title", "Message");
    // A record made without an id gets one from 50 up to 1499.
    EXPECT_GE(record.id, 50);
    EXPECT_LT(record.id, 1500);
    std::int64_t before = NowMs();
    record.DelaySeconds(60);
    EXPECT_GE(record.targetTime, before + 60'000);
    // The clock moves on while the record is made, so the target is bracketed by a reading before
    // the call and one after it.
    EXPECT_LE(record.targetTime, NowMs() + 60'000);
    // One day is 24 * 60 * 60 * 1000 = 86,400,000 milliseconds.
    EXPECT_EQ(Builder().RepeatDays(1).repeatRate, 86'400'000);
    EXPECT_EQ(Builder().RepeatSeconds(1).repeatRate, 1000);

    // ordered_json keeps the members as they were written. The default json type sorts its keys
    // and would hide a wrong order.
    auto json = nlohmann::ordered_json::parse(record.ToJson());
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "message", "targetTime", "repeatRate", "intentInfo",
                                              "sound", "visibleIcon", "url", "backgroundName", "smallIconName",
                                              "styleName", "isCustomNotification"}));
    EXPECT_EQ(json["backgroundName"], NativeNotifications::defaultBackgroundName);
    EXPECT_EQ(json["isCustomNotification"], false);
}

TEST_F(NotificationTest, AWeekdayTargetIsOneMinuteAfterThatTimeTodayOrLater)
{
    std::tm today = Local(NowMs());
    Builder record;
    record.TargetTime(today.tm_wday, 7, 30);
    std::tm at = Local(record.targetTime);
    EXPECT_EQ(at.tm_yday, today.tm_yday) << "today counts even when the time has passed";
    EXPECT_EQ(at.tm_hour, 7);
    // The target is a minute later than asked: 7:30 becomes 7:31.
    EXPECT_EQ(at.tm_min, 31);
    // The remainder wraps the week: from Saturday, 6 + 2 = 8 gives 1, Monday. Midnight plus the
    // extra minute still falls on the day that was asked for.
    record.TargetTime((today.tm_wday + 2) % 7, 0, 0);
    EXPECT_EQ(Local(record.targetTime).tm_wday, (today.tm_wday + 2) % 7);
}

TEST_F(NotificationTest, ARecordWithoutATimeIsRefusedAndTheDesktopSchedulesNothing)
{
    // No delay or target was given, so the record has no time and is refused before any platform
    // question arises.
    EXPECT_FALSE(Builder("a", "b").Build());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "without target time"));
    EXPECT_FALSE(Builder("a", "b").DelaySeconds(5).Build()) << "no notifications off Android";
    // Off Android the list is absent, which callers can tell apart from a list that is empty.
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
}

TEST_F(NotificationTest, ThePhoneGetsTheActivityAndTheRecordAndCleansUpOnce)
{
    auto& phone = Phone();
    ASSERT_TRUE(Builder(7, "t", "m", false).DelaySeconds(5).Build());
    ASSERT_TRUE(Builder(8, "t", "m", false).DelaySeconds(5).Build());
    auto calls = CallsOf(phone, Engine::SimulatedPhone::notificationClass);
    // Two builds make three calls: the clean-up runs before the first record only, and each record
    // is then handed over once. The ids differ, so both stay scheduled.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "cancelObsoleteNotifications");
    EXPECT_EQ(calls[1].method, "initNotification");
    EXPECT_TRUE(std::holds_alternative<Engine::NativeActivity>(calls[1].args.at(0)));
    EXPECT_EQ(phone.ScheduledNotifications().size(), 2u);
    EXPECT_NE(NativeNotifications::GetAllNotifications()->find("Notifications: 2"), std::string::npos);
}

TEST_F(NotificationTest, AFailingPlugInIsSwitchedOffForTheRun)
{
    auto& phone = Phone();
    phone.Behaviour(Engine::PhoneService::Notification).fail = true;
    EXPECT_FALSE(Builder(7, "t", "m", false).DelaySeconds(5).Build());
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "NativeNotifications: Exeption in method"));
    // The plug-in works again from here, yet the next Build fails without reaching the phone, as
    // the unchanged number of calls shows. One failure is enough to switch it off.
    phone.Behaviour(Engine::PhoneService::Notification).fail = false;
    std::size_t calls = CallsOf(phone, Engine::SimulatedPhone::notificationClass).size();
    EXPECT_FALSE(Builder(7, "t", "m", false).DelaySeconds(5).Build());
    EXPECT_EQ(CallsOf(phone, Engine::SimulatedPhone::notificationClass).size(), calls);
}

class ReminderTest : public PhoneTest {
protected:
    NotificationBuilder& Reminder(int minute, int repeatDays)
    {
        auto& object = Engine::GameObject::Create("Reminder");
        auto& reminder = object.AddComponent<NotificationBuilder>();
        // Building on creation is turned off, so that the explicit Build calls are the only ones
        // and their results can be counted.
        reminder.buildOnCreate = false;
        reminder.id = 7;
        reminder.minuteOfDay = minute;
        reminder.repeatDays = repeatDays;
        // The three lists are parallel: index 1 pairs English with "Hello" and "Come and play".
        // German comes first, so a reminder that simply took the first entry would be noticed.
        reminder.languages = {Engine::SystemLanguage::German, Engine::SystemLanguage::English};
        reminder.titles = {"Hallo", "Hello"};
        reminder.messages = {"Komm spielen", "Come and play"};
        return reminder;
    }
};

TEST_F(ReminderTest, TomorrowAtTheMinuteOfTheDay)
{
    std::tm today = Local(NowMs());
    // The first and last minute of a day and one between: 0 is 00:00, 600 is 10:00 and 1439 is
    // 23:59.
    for (int minute : {0, 600, 1439}) {
        std::tm at = Local(NotificationBuilder::TomorrowAt(minute));
        EXPECT_EQ(at.tm_hour * 60 + at.tm_min, minute);
        EXPECT_NE(at.tm_yday, today.tm_yday);
    }
}

TEST_F(ReminderTest, ARepeatingReminderIsScheduledOnceAndMarkedOnlyWhenThePhoneTookIt)
{
    auto& phone = Phone();
    auto& reminder = Reminder(600, 1);
    // The plug-in fails first, to show that the mark is written after a success and not before the
    // attempt. A mark written too early would block the reminder for good.
    phone.Behaviour(Engine::PhoneService::Notification).fail = true;
    EXPECT_FALSE(reminder.Build());
    EXPECT_FALSE(Engine::Preferences::HasKey("BuildNotify_7")) << "not scheduled, so not marked";

    // The failure switched the plug-in off for this run, so device and world are torn down to
    // begin another. The earlier phone and reminder references must not be used after this.
    Engine::Device::Shutdown();
    Engine::World::Shutdown();
    auto& fresh = Phone();
    auto& again = Reminder(600, 1);
    EXPECT_TRUE(again.Build());
    // The key ends in the reminder's id, here 7, so each id has a mark of its own.
    EXPECT_TRUE(Engine::Preferences::HasKey("BuildNotify_7"));
    EXPECT_FALSE(again.Build()) << "a repeating reminder is scheduled once";
    ASSERT_EQ(fresh.ScheduledNotifications().size(), 1u);
    auto record = nlohmann::json::parse(fresh.ScheduledNotifications()[0]);
    EXPECT_EQ(record["title"], "Hello") << "the device speaks English: its entry is taken";
    EXPECT_EQ(record["targetTime"], NotificationBuilder::TomorrowAt(600));
}

TEST_F(ReminderTest, AOneShotReminderIsSentEachTimeForTheSameTime)
{
    auto& phone = Phone();
    // With repeatDays at 0 no mark holds the second Build back. Minute 90 is 01:30 tomorrow, so
    // both builds aim at the same time.
    auto& reminder = Reminder(90, 0);
    ASSERT_TRUE(reminder.Build());
    ASSERT_TRUE(reminder.Build());
    auto scheduled = phone.ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u) << "the same id replaces the earlier one";
    EXPECT_EQ(nlohmann::json::parse(scheduled[0])["targetTime"], NotificationBuilder::TomorrowAt(90));
}

TEST_F(ReminderTest, WithoutTheDeviceLanguageOrEnglishTheFirstEntryIsUsed)
{
    auto& phone = Phone();
    auto& reminder = Reminder(90, 0);
    // The device speaks English and only German is offered, so neither the device language nor the
    // English fallback matches and index 0 is used.
    reminder.languages = {Engine::SystemLanguage::German};
    reminder.titles = {"Hallo"};
    reminder.messages = {"Komm"};
    ASSERT_TRUE(reminder.Build());
    EXPECT_EQ(nlohmann::json::parse(phone.ScheduledNotifications().at(0))["title"], "Hallo");
    // With no title left there is not even a first entry, and the reminder is refused with an
    // error.
    reminder.titles.clear();
    EXPECT_FALSE(reminder.Build());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "localized text"));
}

TEST_F(ReminderTest, OnAndroidTheReminderBuildsItselfThreeSecondsAfterItIsMade)
{
    auto& phone = Phone();
    auto& object = Engine::GameObject::Create("Reminder");
    auto& reminder = object.AddComponent<NotificationBuilder>();
    reminder.languages = {Engine::SystemLanguage::English};
    reminder.titles = {"Hello"};
    reminder.messages = {"Come and play"};
    // 2.5 seconds stop short of the three-second delay, and one more second reaches 3.5. Nothing
    // calls Build here: the component does it by itself.
    RunFor(2.5f);
    EXPECT_TRUE(phone.ScheduledNotifications().empty());
    RunFor(1);
    EXPECT_EQ(phone.ScheduledNotifications().size(), 1u);
}

}  // namespace
}  // namespace Qel
