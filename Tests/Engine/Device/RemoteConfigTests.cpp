/*
 * Checks the phone's remote values and analytics, which work from a local JSON file and a list
 * kept by the phone. A fetch reads the file named in the settings, makes its values readable and
 * reports through a callback; the behaviour set for the service decides when that happens, on
 * which thread and with what result. A Completion notes the callback, and where another thread
 * delivers it, Answers().Finish() must come before the checks. Each StartPhone brings a new phone,
 * so the tests ask Device for the service again after it.
 */
#include <atomic>
#include <thread>

#include "DeviceFixture.h"
#include "Engine/Device/Services/AnalyticsService.h"
#include "Engine/Device/Services/EngineAnalyticsService.h"
#include "Engine/Device/Services/RemoteConfigService.h"

using namespace Engine;

namespace {
// What a completion callback saw: whether it came, how it ended, on which thread.
struct Completion {
    // The fields are atomic because the callback may write them on another thread while the test
    // reads them.
    std::atomic<int> calls = 0;
    std::atomic<bool> ok = false;
    std::atomic<bool> otherThread = false;
    // Taken when the object is made, so it must be made on the thread that counts as home.
    std::thread::id home = std::this_thread::get_id();
    RemoteConfigService::Done Callback()
    {
        // The callback holds a pointer to this object, so the Completion must stay in place until
        // the answer has come.
        return [this](bool succeeded) {
            ok = succeeded;
            otherThread = std::this_thread::get_id() != home;
            // Counted last: whoever sees the new count also sees the ok and otherThread that
            // belong to it.
            ++calls;
        };
    }
};

DeviceSettings WithRemoteFile(const std::string& name)
{
    DeviceSettings s;
    s.remoteConfigFile = name;
    return s;
}
}  // namespace

TEST_F(DeviceTest, RemoteValuesComeFromTheFileAndReadAsTheirTypes)
{
    // The first key starts with the Cyrillic letter that looks like a Latin C, and it must be
    // matched exactly as written. The value of "huge" is above 4294967296, so it would not survive
    // a 32-bit read.
    Write("Remote.json", R"({"СuttingScreenViewEvent": 4, "showOffers": true, "ratio": 0.25, "greeting": "hi",
                             "huge": 9000000000})");
    Write("DeviceSettings.json", R"({"remoteConfigFile": "Remote.json"})");
    std::string error;
    ASSERT_TRUE(Device::Init("phone", error)) << error;
    RemoteConfigService& config = *Device::RemoteConfig();

    Completion stored, fetched;
    // Calls back at once even though nothing is stored, so a caller waiting for it is not left
    // hanging.
    config.ActivateStored(stored.Callback());
    EXPECT_EQ(stored.calls, 1);
    EXPECT_FALSE(config.Value("greeting").HasValue());  // nothing was fetched before

    // By default the answer comes before the call returns, so the values can be read on the next
    // lines.
    config.FetchAndActivate(fetched.Callback());
    ASSERT_EQ(fetched.calls, 1);
    EXPECT_TRUE(fetched.ok);
    EXPECT_EQ(config.GetLong("СuttingScreenViewEvent"), 4);
    EXPECT_TRUE(config.GetBool("showOffers"));
    EXPECT_DOUBLE_EQ(config.GetDouble("ratio"), 0.25);
    EXPECT_EQ(config.GetString("greeting"), "hi");
    EXPECT_EQ(config.GetLong("huge"), 9000000000);
    EXPECT_EQ(config.Keys().size(), 5u);

    EXPECT_FALSE(config.Value("CuttingScreenViewEvent").HasValue());  // Latin C: another key
    // The getters do not convert or fall back to a default: a missing key, text read as a number
    // and 0.25 read as a bool or a whole number all throw. A caller that is unsure has to ask
    // HasValue() first.
    EXPECT_THROW(config.GetLong("missing"), RemoteConfigError);
    EXPECT_THROW(config.GetLong("greeting"), RemoteConfigError);
    EXPECT_THROW(config.GetBool("ratio"), RemoteConfigError);
    EXPECT_THROW(config.GetLong("ratio"), RemoteConfigError);
}

TEST_F(DeviceTest, RemoteFetchEndsLateOrOnAnotherThreadOrFails)
{
    Write("Remote.json", R"({"level": 3})");
    auto& phone = StartPhone(WithRemoteFile((root / "Remote.json").string()));
    RemoteConfigService& config = *Device::RemoteConfig();

    // The delay is one second. After 30 frames, half a second, neither the callback nor the value
    // may be there; after 70 frames, about 1.17 seconds, both must be. A late answer still comes
    // on the test's own thread.
    phone.Behaviour(PhoneService::RemoteConfig) = {.timing = AnswerTiming::Late, .delaySeconds = 1};
    Completion late;
    config.FetchAndActivate(late.Callback());
    Frames(30);
    EXPECT_EQ(late.calls, 0);
    EXPECT_FALSE(config.Value("level").HasValue());
    Frames(40);
    EXPECT_EQ(late.calls, 1);
    EXPECT_FALSE(late.otherThread);
    EXPECT_EQ(config.GetLong("level"), 3);

    // The new phone has no values left from the first one, so the level read below must come from
    // this fetch.
    StartPhone(WithRemoteFile((root / "Remote.json").string()));
    Device::Phone()->Behaviour(PhoneService::RemoteConfig).timing = AnswerTiming::OtherThread;
    Completion threaded;
    Device::RemoteConfig()->FetchAndActivate(threaded.Callback());
    Device::Phone()->Answers().Finish();
    EXPECT_EQ(threaded.calls, 1);
    EXPECT_TRUE(threaded.ok);
    EXPECT_TRUE(threaded.otherThread);
    EXPECT_EQ(Device::RemoteConfig()->GetLong("level"), 3);

    StartPhone(WithRemoteFile((root / "Remote.json").string()));
    Device::Phone()->Behaviour(PhoneService::RemoteConfig).fail = true;
    Completion failed;
    // The file is good, but the service is set to fail: the callback still comes once, with false,
    // nothing is thrown and no value becomes readable.
    Device::RemoteConfig()->FetchAndActivate(failed.Callback());
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(Device::RemoteConfig()->Value("level").HasValue());
}

TEST_F(DeviceTest, MissingRemoteFileGivesNoValuesAndAMalformedOneAnErrorWithItsLine)
{
    StartPhone(WithRemoteFile((root / "Absent.json").string()));
    Completion absent;
    Device::RemoteConfig()->FetchAndActivate(absent.Callback());
    // A missing file counts as a successful fetch with no values and logs no problem, unlike a
    // file that exists but cannot be parsed.
    EXPECT_TRUE(absent.ok);
    EXPECT_TRUE(Device::RemoteConfig()->Keys().empty());
    EXPECT_TRUE(problems.empty());

    Write("Broken.json", "{\n  \"a\": 1,\n  \"b\": \n}\n");
    StartPhone(WithRemoteFile((root / "Broken.json").string()));
    Completion broken;
    Device::RemoteConfig()->FetchAndActivate(broken.Callback());
    EXPECT_FALSE(broken.ok);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Broken.json:4:"), std::string::npos) << problems[0];
}

TEST_F(DeviceTest, PhoneAnalyticsRecordEveryEventAndSendNothing)
{
    auto& phone = StartPhone();
    // The parameters mix text, a 64-bit integer and a fraction, so each kind of value is checked
    // in its recorded form.
    std::vector<AnalyticsParameter> screen = {{std::string(AnalyticsService::screenClassParameter), "game.scene"},
                                              {std::string(AnalyticsService::screenNameParameter), "Reception"},
                                              {"visits", std::int64_t{3}},
                                              {"share", 0.5}};
    Device::Analytics()->LogEvent(AnalyticsService::screenViewEvent, screen);
    std::vector<std::pair<std::string, EngineAnalyticsValue>> values = {{"screen", std::string("Reception")},
                                                                        {"count", 2}};
    Device::EngineAnalytics()->CustomEvent("LogScreen", values);
    // The tracking choice is recorded as an event too, which makes it the third in the list after
    // the two above.
    Device::EngineAnalytics()->SetLimitUserTracking(true);

    auto events = phone.AnalyticsEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].backEnd, "mobile");
    EXPECT_EQ(events[0].name, "screen_view");
    using Values = std::vector<std::pair<std::string, std::string>>;
    // Text is recorded in quotes and numbers without, so the text "3" and the number 3 stay apart.
    // The order of the parameters is kept and is part of the comparison.
    EXPECT_EQ(
        events[0].values,
        (Values{
            {"screen_class", "\"game.scene\""}, {"screen_name", "\"Reception\""}, {"visits", "3"}, {"share", "0.5"}}));
    EXPECT_EQ(events[1].backEnd, "engine");
    EXPECT_EQ(events[1].values, (Values{{"screen", "\"Reception\""}, {"count", "2"}}));
    EXPECT_EQ(events[2].name, "limit_user_tracking");
    EXPECT_TRUE(Logged("mobile analytics event screen_view"));

    phone.Behaviour(PhoneService::Analytics).fail = true;
    EXPECT_THROW(Device::Analytics()->LogEvent("tap", {}), std::runtime_error);
    // The failing call threw before anything was recorded, so the list still holds the three
    // earlier events.
    EXPECT_EQ(phone.AnalyticsEvents().size(), 3u);
}
