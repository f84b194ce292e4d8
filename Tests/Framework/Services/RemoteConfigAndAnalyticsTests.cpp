// Remote values through their facade, and the two analytics back ends over the facade's events.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/World/Random.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/Analytics/AnalyticsCloudLog.h"
#include "Framework/Services/Analytics/AnalyticsEngineLog.h"
#include "Framework/Services/RemoteConfig/RemoteConfig.h"
#include "Tests/Framework/Services/PhoneFixture.h"

namespace Qel {
namespace {

using AnalyticsLog::AnalyticsCloudLog;
using AnalyticsLog::AnalyticsEngineLog;
using Services::RemoteConfig;

class RemoteConfigTest : public PhoneTest {};

TEST_F(RemoteConfigTest, OnTheDesktopEveryReadGivesTheDefaultAndUpdatesRunAtOnce)
{
    // No device is initialised in this test, so there is nothing to fetch. Reads fall back on the
    // caller's default, but the true passed as GetBool's third argument turns a missing key into
    // an exception.
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetInt("anything", 7), 7);
    EXPECT_EQ(RemoteConfig::GetString("anything", "x"), "x");
    EXPECT_THROW(RemoteConfig::GetBool("anything", false, true), std::out_of_range);
    int ran = 0;
    // The callback runs inside Update, with no frame in between, and the values count as updated
    // from then on even though none arrived.
    RemoteConfig::Update([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService().identifier(), "RemoteConfig update");
}

TEST_F(RemoteConfigTest, OnThePhoneValuesArriveAndWaitingCallbacksRunOnTheMainThread)
{
    // The values are strings, even the numbers, the flag and the nested JSON. The typed getters
    // below do the parsing, and each takes a default for text that does not fit.
    auto& phone = PhoneWithRemoteValues(R"({"rate": "4", "big": "9999999999", "flag": "true",
                                            "table": "{\"a\": 1}", "list": "[1, 2]"})");
    // The timing is set before RemoteConfig is first used, so that it already applies to the fetch
    // which that use starts.
    phone.Behaviour(Engine::PhoneService::RemoteConfig).timing = Engine::AnswerTiming::OtherThread;
    int before = 0, after = 0;
    RemoteConfig::Update([&] { ++before; });
    // Finish lets the phone's thread deliver its answer. The updated flag is set by then, but the
    // callback is only queued and needs a frame of the main thread, so before is still 0.
    phone.Answers().Finish();
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(before, 0) << "callbacks are posted to the main thread";
    Frames(2);
    EXPECT_EQ(before, 1);
    RemoteConfig::Update([&] { ++after; });
    EXPECT_EQ(after, 1) << "a callback added once the values are here runs at once";

    EXPECT_EQ(RemoteConfig::GetInt("rate", 1), 4);
    // 9999999999 is above 2147483647, the largest signed 32-bit value, so the caller's 1 comes
    // back instead of a truncated number.
    EXPECT_EQ(RemoteConfig::GetInt("big", 1), 1) << "out of the 32-bit range";
    EXPECT_TRUE(RemoteConfig::GetBool("flag", false));
    EXPECT_EQ(RemoteConfig::GetDictionary("table", nullptr)["a"], 1);
    EXPECT_TRUE(RemoteConfig::GetDictionary("list", nullptr).is_null()) << "not an object: the default";
    EXPECT_EQ(RemoteConfig::GetInt("missing", 3), 3);
}

TEST_F(RemoteConfigTest, ManyCallbacksAddedWhileTheValuesArriveAllRunOnce)
{
    auto& phone = PhoneWithRemoteValues(R"({"rate": "2"})");
    phone.Behaviour(Engine::PhoneService::RemoteConfig).timing = Engine::AnswerTiming::OtherThread;
    int ran = 0;
    // The counter records how many callbacks were handed over, because the loop stops at an
    // unpredictable point: when the values arrive, or at 20000. The final check can then compare
    // the runs with the real number.
    int added = 0;
    // The phone finishes on its own thread while the main thread keeps adding.
    RemoteConfig::GetService();
    for (; added < 20000 && !RemoteConfig::IsUpdated(); ++added) RemoteConfig::Update([&] { ++ran; });
    phone.Answers().Finish();
    // These five come after the values and run at once, while earlier ones may still be queued for
    // the next frame. Both kinds must add up to added, with none lost or run twice at the
    // changeover.
    for (int i = 0; i < 5; ++i) RemoteConfig::Update([&] { ++ran; });
    added += 5;
    Frames(2);
    EXPECT_EQ(ran, added);
}

TEST_F(RemoteConfigTest, TheNextTransitionWaitsForTheValuesOnlyWhileTheyAreMissing)
{
    auto& phone = PhoneWithRemoteValues(R"({})");
    phone.Behaviour(Engine::PhoneService::RemoteConfig).timing = Engine::AnswerTiming::Late;
    // With a late answer the values are still missing, so one item is queued for the scene loader
    // and stays undone until they come.
    RemoteConfig::UpdateWhileSceneLoading();
    ASSERT_EQ(SceneLoaderBase::Loadables().size(), 1u);
    EXPECT_EQ(SceneLoaderBase::Loadables().front()->identifier(), "Remote Config update");
    EXPECT_FALSE(SceneLoaderBase::Loadables().front()->isDone());
    RunFor(2);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    // The finished item is removed first, so that the empty list below speaks only about the
    // second call, which finds the values present.
    SceneLoaderBase::ClearLoadables();
    RemoteConfig::UpdateWhileSceneLoading();
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

class AnalyticsBackEndTest : public PhoneTest {
protected:
    // One phone records the events of both back ends in a single list, so they are told apart by
    // name. Phone() must have run before this is called.
    std::vector<Engine::AnalyticsRecord> Events(const char* backEnd)
    {
        std::vector<Engine::AnalyticsRecord> out;
        for (auto& e : Engine::Device::Phone()->AnalyticsEvents())
            if (e.backEnd == backEnd) out.push_back(e);
        return out;
    }
};

TEST_F(AnalyticsBackEndTest, ScreenViewsReachBothBackEndsInTheirOwnForms)
{
    Phone();
    AnalyticsCloudLog::Subscribe();
    // The repeated Subscribe is deliberate: a second handler would record the screen view twice
    // and break the size check below.
    AnalyticsCloudLog::Subscribe();
    AnalyticsEngineLog::Subscrbe();
    AnalyticsManager::Log("LogScreen", AnalyticsFields{{"message", std::string("Reception")}, {"visit", 2}});

    auto mobile = Events("mobile");
    ASSERT_EQ(mobile.size(), 1u) << "subscribed once however often asked";
    EXPECT_EQ(mobile[0].name, Engine::AnalyticsService::screenViewEvent);
    // The mobile form puts the screen class first, then the message as the screen's name, then the
    // remaining fields. Strings are recorded with their quotes, hence the escaped ones in the
    // expected text.
    ASSERT_EQ(mobile[0].values.size(), 3u);
    EXPECT_EQ(mobile[0].values[0].first, Engine::AnalyticsService::screenClassParameter);
    EXPECT_EQ(mobile[0].values[0].second, "\"game.scene\"");
    EXPECT_EQ(mobile[0].values[1].second, "\"Reception\"");
    EXPECT_EQ(mobile[0].values[2].first, "visit");

    auto engine = Events("engine");
    ASSERT_EQ(engine.size(), 1u);
    EXPECT_EQ(engine[0].name, "LogScreen");
    // The engine form carries the screen alone, so the visit field that the mobile form keeps is
    // dropped here.
    ASSERT_EQ(engine[0].values.size(), 1u);
    EXPECT_EQ(engine[0].values[0].first, "screen");
}

TEST_F(AnalyticsBackEndTest, MobileValuesAreTrimmedCutAndChecked)
{
    Phone();
    // Trimming takes the two spaces from each end and leaves 120 characters, which are then cut to
    // 100. Cutting first would leave the leading spaces in the value. The 41-character event name
    // is cut to 40 in the same manner.
    std::string padded = "  " + std::string(120, 'x') + "  ";
    std::string longName(41, 'n');
    AnalyticsCloudLog::Log(longName, nullptr);
    AnalyticsFields fields{{"text", padded}, {"count", 5}, {"ratio", 0.5f}};
    AnalyticsCloudLog::Log("level_done", &fields);
    // 1LL << 40 is 1099511627776, far beyond 32 bits. The whole event is dropped, not just the one
    // field.
    AnalyticsFields huge{{"big", 1LL << 40}};
    AnalyticsCloudLog::Log("too_big", &huge);
    AnalyticsFields noMessage{{"other", 1}};
    AnalyticsCloudLog::Log("LogScreen", &noMessage);

    auto mobile = Events("mobile");
    // Four events were logged and two survive, so index 1 is level_done and not the second call's
    // neighbour.
    ASSERT_EQ(mobile.size(), 2u) << "a value outside 32 bits and a screen view without its name are dropped";
    EXPECT_EQ(mobile[0].name, std::string(40, 'n'));
    EXPECT_TRUE(mobile[0].values.empty());
    ASSERT_EQ(mobile[1].values.size(), 3u);
    EXPECT_EQ(mobile[1].values[0].second, "\"" + std::string(100, 'x') + "\"");
    EXPECT_EQ(mobile[1].values[1].second, "5");
    EXPECT_EQ(mobile[1].values[2].second, "0.5");
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "AnalyticsCloudLog"));
}

TEST_F(AnalyticsBackEndTest, TheRemoteDivisorDecidesForTheWholeRun)
{
    PhoneWithRemoteValues(R"({"СuttingScreenViewEvent": "4"})");
    RemoteConfig::GetService();
    Frames(2);
    int kept = 0;
    // With a divisor of 4 about 100 of the 400 draws should be kept, and the bounds allow 40
    // either way. Fixed seeds make the count the same from run to run.
    for (int seed = 1; seed <= 400; ++seed) {
        Engine::Random::InitState(seed);
        AnalyticsCloudLog::RefreshCollectScreenViewEvent();
        kept += AnalyticsCloudLog::CollectScreenView() ? 1 : 0;
    }
    EXPECT_GT(kept, 60);
    EXPECT_LT(kept, 140);

    // The last draw above may have come out either way, so the loop redraws until it says no. It
    // ends only because the divisor is above 1: without the remote key every draw says yes.
    AnalyticsCloudLog::Subscribe();
    while (AnalyticsCloudLog::CollectScreenView()) AnalyticsCloudLog::RefreshCollectScreenViewEvent();
    AnalyticsFields view{{"message", std::string("Sofa")}};
    AnalyticsCloudLog::Log("LogScreen", &view);
    EXPECT_TRUE(Events("mobile").empty()) << "a run that drew no screen views sends none";
}

TEST_F(AnalyticsBackEndTest, WithoutARemoteKeyEveryScreenViewIsSent)
{
    PhoneWithRemoteValues(R"({})");
    // One yes could be luck even with a divisor in force, so the draw is repeated and each result
    // must be yes.
    for (int i = 0; i < 20; ++i) {
        AnalyticsCloudLog::RefreshCollectScreenViewEvent();
        EXPECT_TRUE(AnalyticsCloudLog::CollectScreenView());
    }
}

TEST_F(AnalyticsBackEndTest, OnTheDesktopNothingIsSent)
{
    AnalyticsCloudLog::Subscribe();
    AnalyticsEngineLog::Subscrbe();
    AnalyticsManager::Log("LogScreen", AnalyticsFields{{"message", std::string("Reception")}});
    // Off the phone both services are null, so the event logged above went through with no service
    // behind either back end.
    EXPECT_EQ(Engine::Device::Analytics(), nullptr);
    EXPECT_EQ(Engine::Device::EngineAnalytics(), nullptr);
}

}  // namespace
}  // namespace Qel
