/*
 * Calls the phone's simulated plug-ins by class and method name through NativeBridge and checks
 * what they record, answer and refuse. Arguments travel as typed native values, and a wrong type
 * or count is refused with a NativeError just like an unknown name. Plug-ins that answer later
 * take a listener, here a RecordingProxy, and the phone's behaviour for that service sets whether
 * the answer is a failure, when it comes and on which thread. Behaviour must be set after
 * StartPhone and before the call. Where another thread answers, Answers().Finish() has to come
 * before the listener is read.
 */
#include <nlohmann/json.hpp>

#include "DeviceFixture.h"
#include "Engine/Device/NativeBridge.h"

using namespace Engine;
using Calls = std::vector<std::string>;

TEST_F(DeviceTest, PluginsRecordWhatTheyAreAskedAndRefuseWrongCalls)
{
    auto& phone = StartPhone();
    // The width of the integer is part of the call: this plug-in takes a 64-bit value, which the
    // log shows as 20L, so a bare 20 would not match.
    NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Vibrate", std::int64_t{20});
    NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "VibratePattern", std::vector<std::int64_t>{0, 40, 80});
    NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Stop");
    auto calls = phone.PluginCalls();
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, SimulatedPhone::vibrationClass);
    EXPECT_EQ(calls[0].method, "Vibrate");
    // std::get throws if the value is held as another type, so this checks the 64-bit type along
    // with the number.
    EXPECT_EQ(std::get<std::int64_t>(calls[0].args.at(0)), 20);
    EXPECT_EQ(Describe(calls[1].args.at(0)), "[0, 40, 80]");
    EXPECT_TRUE(Logged("com.qelplugins.nativevibration.Vibration.Vibrate(20L)"));

    // A 32-bit duration where the plug-in takes a 64-bit one, an unknown method, a missing class.
    EXPECT_THROW(NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Vibrate", 20), NativeError);
    EXPECT_THROW(NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Buzz"), NativeError);
    EXPECT_THROW(NativeBridge::CallStatic("com.example.Missing", "Stop"), NativeError);

    // The same "Stop" succeeded above. The flag belongs to the service, so even a correct call now
    // fails.
    phone.Behaviour(PhoneService::Vibration).fail = true;
    EXPECT_THROW(NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Stop"), NativeError);
}

TEST_F(DeviceTest, NotificationsAreScheduledListedAndCancelled)
{
    DeviceSettings settings;
    settings.launchIntent = "opened-from-reminder";
    auto& phone = StartPhone(settings);
    const char* n = SimulatedPhone::notificationClass;
    auto activity = NativeBridge::CurrentActivity();
    // The plug-in takes the notification as JSON text, not as separate arguments; the id inside it
    // is what a later cancel refers to.
    nlohmann::json record = {{"id", 7}, {"title", "Hello"}, {"message", "Come back"}, {"targetTime", 1000}};
    NativeBridge::CallStatic(n, "cancelObsoleteNotifications", activity);
    NativeBridge::CallStatic(n, "initNotification", activity, record.dump());
    // Only the id changes. Two records that are otherwise alike must be kept as two notifications.
    record["id"] = 8;
    NativeBridge::CallStatic(n, "initNotification", activity, record.dump());
    EXPECT_EQ(phone.ScheduledNotifications().size(), 2u);
    std::string listed = NativeBridge::CallStaticString(n, "getAllSavedNotificationsString", activity);
    EXPECT_NE(listed.find("7: "), std::string::npos) << listed;
    EXPECT_EQ(NativeBridge::CallStaticString(n, "getLastIntentContent", activity), "opened-from-reminder");

    // The id goes as a plain 32-bit int, unlike the durations of the vibration plug-in.
    NativeBridge::CallStatic(n, "cancelNotificationById", activity, 7);
    ASSERT_EQ(phone.ScheduledNotifications().size(), 1u);
    // dump() writes no space after the colon, so the text searched for has none either. Finding 8
    // shows that the cancel removed the right one.
    EXPECT_NE(phone.ScheduledNotifications()[0].find("\"id\":8"), std::string::npos);
    NativeBridge::CallStatic(n, "cancelAllNotification", activity);
    EXPECT_TRUE(phone.ScheduledNotifications().empty());

    EXPECT_THROW(NativeBridge::CallStatic(n, "cancelAllNotification"), NativeError);  // no activity
    EXPECT_THROW(NativeBridge::CallStatic(n, "initNotification", activity, std::string("not json")), NativeError);
    // Seven calls were accepted: the obsolete cancel, two schedules, two queries, one cancel by id
    // and one cancel of all. The two refused ones make nine.
    EXPECT_EQ(phone.PluginCalls().size(), 9u);  // the refused calls too
}

TEST_F(DeviceTest, ReviewAnswersItsListenerAsTold)
{
    // An empty behaviour stands for a plain success, answered during the call on the caller's
    // thread.
    struct Case {
        const char* name = nullptr;
        ServiceBehaviour behaviour;
        const char* answer = nullptr;
        bool otherThread = false;
    };
    const Case cases[] = {
        {"at once", {}, "onComplete", false},
        {"failing", {.fail = true}, "onFailed", false},
        {"late", {.timing = AnswerTiming::Late, .delaySeconds = 0.5f}, "onComplete", false},
        {"other thread", {.timing = AnswerTiming::OtherThread}, "onComplete", true},
        {"failing on another thread", {.fail = true, .timing = AnswerTiming::OtherThread}, "onFailed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new phone for each case drops the behaviour and the recorded calls of the one before,
        // so the count of one call below holds every time.
        auto& phone = StartPhone();
        phone.Behaviour(PhoneService::Review) = c.behaviour;
        auto listener = std::make_shared<RecordingProxy>("com.qelplugins.review.AppReviewListener");
        // The listener is passed as a pointer to its base, the type the bridge takes, while the
        // test keeps its own pointer to read the calls afterwards.
        NativeBridge::CallStatic(SimulatedPhone::reviewClass, "launch", std::shared_ptr<NativeProxy>(listener));
        if (c.behaviour.timing == AnswerTiming::Late) {
            // The answer is due after 0.5 seconds. At 60 frames a second, 20 frames are about 0.33
            // seconds and 40 are about 0.67, so it must fall in the second batch.
            Frames(20);  // a third of a second: not yet
            EXPECT_TRUE(listener->Calls().empty());
            Frames(20);
        }
        phone.Answers().Finish();  // waits for an answering thread
        // Comparing the whole list also catches a second answer or an unexpected argument.
        EXPECT_EQ(listener->Calls(), Calls{c.answer});
        EXPECT_EQ(listener->FromOtherThreads(), c.otherThread ? 1 : 0);
        ASSERT_EQ(phone.PluginCalls().size(), 1u);
        EXPECT_EQ(phone.PluginCalls()[0].method, "launch");
    }
}

TEST_F(DeviceTest, UpdateCheckSkipsOrSimulatesADownloadFirst)
{
    // With no download size in the settings there is nothing to simulate, and the check goes
    // straight to its last call.
    StartPhone();
    auto quick = std::make_shared<RecordingProxy>();
    NativeBridge::CallStatic(SimulatedPhone::updateClass, "check", std::shared_ptr<NativeProxy>(quick));
    EXPECT_EQ(quick->Calls(), Calls{"onSkippedAppUpdate"});

    DeviceSettings settings;
    // A download of 4000 bytes is reported in quarters: the start with the full size, then 1000,
    // 2000, 3000 and 4000, then the skip. That makes six calls, and all of them must come from the
    // answering thread.
    settings.updateDownloadBytes = 4000;
    auto& downloading = StartPhone(settings);
    downloading.Behaviour(PhoneService::Update).timing = AnswerTiming::OtherThread;
    auto listener = std::make_shared<RecordingProxy>();
    NativeBridge::CallStatic(SimulatedPhone::updateClass, "check", std::shared_ptr<NativeProxy>(listener));
    downloading.Answers().Finish();
    EXPECT_EQ(listener->Calls(),
              (Calls{"onBeginLoadAppUpdate 4000L", "onLoadProgressAppUpdated 1000L", "onLoadProgressAppUpdated 2000L",
                     "onLoadProgressAppUpdated 3000L", "onLoadProgressAppUpdated 4000L", "onSkippedAppUpdate"}));
    EXPECT_EQ(listener->FromOtherThreads(), 6);

    // A failing update check throws from the call itself, even though the answer is set to another
    // thread, and the listener hears nothing. The review plug-in differs: it reports failure
    // through onFailed.
    downloading.Behaviour(PhoneService::Update).fail = true;
    auto failed = std::make_shared<RecordingProxy>();
    EXPECT_THROW(NativeBridge::CallStatic(SimulatedPhone::updateClass, "check", std::shared_ptr<NativeProxy>(failed)),
                 NativeError);
    EXPECT_TRUE(failed->Calls().empty());
}

TEST_F(DeviceTest, LocaleNamesThePhoneLanguageInEnglish)
{
    DeviceSettings settings;
    settings.language = "Hindi";
    StartPhone(settings);
    EXPECT_EQ(
        NativeBridge::CallStaticString(SimulatedPhone::localeClass, "getDefaultDisplayLanguage", std::string("en-US")),
        "Hindi");
    // The language is still Hindi in these settings; a display language given by itself wins over
    // it for this plug-in.
    settings.javaDisplayLanguage = "Marathi";
    StartPhone(settings);
    EXPECT_EQ(
        NativeBridge::CallStaticString(SimulatedPhone::localeClass, "getDefaultDisplayLanguage", std::string("en-US")),
        "Marathi");
    Device::Phone()->Behaviour(PhoneService::Locale).fail = true;
    EXPECT_THROW(
        NativeBridge::CallStatic(SimulatedPhone::localeClass, "getDefaultDisplayLanguage", std::string("en-US")),
        NativeError);
}
