/*
 * Checks which events reach the registered handlers, with which fields, and how message text is
 * turned into typed fields and back. The fixture starts a phone device and registers a recorder
 * that copies each delivered event into a list, which the cases then read. Handlers run in the
 * order they were added, and the recorder is the first of them.
 */
#include <gtest/gtest.h>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Qel;

namespace {

// hasFields keeps a null field pointer apart from a map that is merely empty.
struct Sent {
    std::string name;
    bool hasFields = false;
    AnalyticsFields fields;
};

class AnalyticsTest : public FrameworkTest {
protected:
    // The device must be a phone, because on the desktop nothing is delivered and the list would
    // stay empty.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
        AnalyticsManager::AddEventHandler(Record());
    }
    AnalyticsManager::EventHandler Record()
    {
        return [this](std::string_view name, const AnalyticsFields* fields) {
            sent.push_back({std::string(name), fields != nullptr, fields ? *fields : AnalyticsFields{}});
        };
    }
    std::vector<Sent> sent;
};

TEST_F(AnalyticsTest, NamesUpToTheLimitAreDeliveredLongerOnesRefused)
{
    AnalyticsManager::Log(std::string(40, 'a'), "x");
    AnalyticsManager::Log(std::string(41, 'b'), "x");
    // An empty name is refused like one of 41 characters, and each refusal leaves one error line,
    // hence two below.
    AnalyticsManager::Log("", "x");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, std::string(40, 'a'));
    EXPECT_EQ(LinesAt(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Param names can be 1..40 characters long!"));
}

TEST_F(AnalyticsTest, ValueFormsBuildTheirFields)
{
    AnalyticsManager::Log("A", "");
    AnalyticsManager::Log("B", "hello");
    // An empty string passed under a key still makes a field, while an empty message, as in "A",
    // makes none.
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "asset_bundle", std::string(""));
    AnalyticsManager::Log("D", "count", 3);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_FALSE(sent[0].hasFields);  // no fields at all, not an empty map
    EXPECT_EQ(std::get<std::string>(*sent[1].fields.Find("message")), "hello");
    EXPECT_EQ(sent[2].name, "DownloadFromServer");
    ASSERT_TRUE(sent[2].fields.Find("asset_bundle"));
    EXPECT_EQ(std::get<int>(*sent[3].fields.Find("count")), 3);
}

TEST(AnalyticsParse, MessagesBecomeTypedFields)
{
    // The empty part in ";;" is skipped, "a:1:2" keeps just the 1, and a value becomes a number
    // only if it has a plain numeric form: "007" gives 7, but "-5" and "1.2.3" stay text.
    auto f =
        AnalyticsManager::ConvertStringToFieldss("level:3;score:1.5;mode:easy;;a:1:2;n:-5;z:007;v:1.2.3;p: 42 ; k:x");
    EXPECT_EQ(std::get<int>(*f.Find("level")), 3);
    EXPECT_FLOAT_EQ(std::get<float>(*f.Find("score")), 1.5f);
    EXPECT_EQ(std::get<std::string>(*f.Find("mode")), "easy");
    EXPECT_EQ(std::get<int>(*f.Find("a")), 1);
    EXPECT_EQ(std::get<std::string>(*f.Find("n")), "-5");
    EXPECT_EQ(std::get<int>(*f.Find("z")), 7);
    EXPECT_EQ(std::get<std::string>(*f.Find("v")), "1.2.3");
    EXPECT_EQ(std::get<int>(*f.Find("p")), 42);
    EXPECT_TRUE(f.Find(" k"));  // keys keep their blanks
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(&f).substr(0, 30), "level:3;score:1.5;mode:easy;a:");

    // A part without a colon is stored under "message". 99999999999 is too large for a 32-bit int
    // and stays text.
    auto g = AnalyticsManager::ConvertStringToFieldss("hello;x:1;big:99999999999");
    EXPECT_EQ(std::get<std::string>(*g.Find("message")), "hello");
    EXPECT_EQ(std::get<std::string>(*g.Find("big")), "99999999999");
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(nullptr), "");

    // One bare word is accepted above, two are not. A part made of colons alone also throws,
    // although an empty part does not.
    EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("a;b"), std::invalid_argument);
    EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("x:1;:::"), std::invalid_argument);
}

TEST_F(AnalyticsTest, AFailingBackEndStopsTheRestAndTheCallerGoesOn)
{
    AnalyticsManager::RemoveEventHandler(Record());  // a capturing lambda equals only itself: still there
    int later = 0;
    AnalyticsManager::AddEventHandler(
        [](std::string_view, const AnalyticsFields*) { throw std::runtime_error("down"); });
    // Added after the throwing handler, so it is not reached; the recorder came before it and
    // still gets the event.
    AnalyticsManager::AddEventHandler([&later](std::string_view, const AnalyticsFields*) { ++later; });
    AnalyticsManager::Log("Event");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Log Event") || Logged(Engine::LogLevel::Exception, "Log Event"));
}

TEST_F(AnalyticsTest, ScreenViewsFollowTheActiveSceneWithTheGameMode)
{
    // The handler gets the name by reference and can rewrite it; clearing it drops the screen
    // view.
    AnalyticsManager::AddScreenViewHandler([](std::string& name, Engine::Scene&) {
        if (name == "Hidden") name.clear();
    });
    using Engine::SceneManager;
    SceneManager::SetActiveScene(SceneManager::CreateScene("None"));
    SceneManager::SetActiveScene(SceneManager::CreateScene("Hidden"));
    // The mode is read when the scene changes, so it is set first and ends up behind the name:
    // "Reception_3".
    AnalyticsManager::game_mode = 3;
    SceneManager::SetActiveScene(SceneManager::CreateScene("Reception"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "LogScreen");
    EXPECT_EQ(std::get<std::string>(*sent[0].fields.Find("message")), "Reception_3");
}

TEST_F(AnalyticsTest, OnTheDesktopNothingIsSentButNamesAreStillChecked)
{
    Engine::Device::Shutdown();
    AnalyticsManager::Log("Event", "x");
    // The name is checked even though there is no phone, so a bad name shows up on the desktop
    // too.
    AnalyticsManager::Log(std::string(41, 'b'));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Invalid parameter name"));
}

}  // namespace
