/*
 * Follows the project settings from their defaults, through parsing, to the values derived from
 * them, and checks the switch that ends startup hooks early. Settings() reads ProjectSettings.json
 * from the test's content folder, so a test that needs its own file writes it before the first
 * call. Parse takes the text and a file name directly and puts that name into its messages.
 * Problems reach the tests as log lines, collected by the fixture in lines, while the damaged
 * fields keep their defaults.
 */
#include <fstream>
#include <sstream>

#include "Engine/World/Startup.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/StartupHooks.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::QelSettings;
using Qel::QelSettingsData;
using Qel::StartupHooks;

namespace {
// The count is global and outlives a single test, so it has to be zeroed before a run whose hooks
// are counted.
int hookBodies = 0;
// Done comes before the increment because it throws when the switch is off. The count therefore
// rises only if the hook was let through.
void SwitchedHook()
{
    StartupHooks::Done("SwitchedHook");
    ++hookBodies;
}
// This hook never calls Done, so the switch has no hold on it. It shows that Run itself does not
// skip hooks.
void UnswitchedHook()
{
    ++hookBodies;
}
}  // namespace

TEST_F(FrameworkTest, MissingSettingsGiveTheDefaults)
{
    auto& s = QelSettings::Settings();
    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_EQ(s.transition_method, Qel::TransitionMethod::Tween);
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    ASSERT_EQ(s.audio_groups.size(), 3u);
    EXPECT_TRUE(s.audio_groups[2].isMusicLike && s.audio_groups[2].isSoloGroup);
    EXPECT_FLOAT_EQ(s.audio_groups[0].volume_multiplier, 0.8f);
    EXPECT_EQ(s.available_languages, (std::vector{Languages::Language::English, Languages::Language::Russian}));
    EXPECT_EQ(s.localized_text_path, (Qel::PathInfo{"LanguageText/Text", ""}));
    EXPECT_TRUE(StartupHooks::Enabled());
    // A missing settings file is an ordinary case and is not reported, unlike a damaged one.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Qel::AudioGroupSettings::GetDefaultNameGroup(1), "VOICE");
    // Ids without a name of their own get a generated one, here from the first id after the three
    // default groups.
    EXPECT_EQ(Qel::AudioGroupSettings::GetDefaultNameGroup(3), "Id 3");
}

TEST_F(FrameworkTest, TheSwitchOffEndsEveryHookThatAsks)
{
    Engine::Startup::Register(Engine::Startup::When::AfterSceneLoad, "SwitchedHook", &SwitchedHook);
    Engine::Startup::Register(Engine::Startup::When::AfterSceneLoad, "UnswitchedHook", &UnswitchedHook);
    // Before the settings are read, the switch passes.
    EXPECT_NO_THROW(StartupHooks::Done("Early"));

    // Languages may be given by name or by number: the 6 is read as Chinese, and the order of the
    // file is kept.
    WriteContent("ProjectSettings.json",
                 R"({ "static_startup_initialization": false, "first_scene_name": "TestRoom",
                      "available_languages": ["Arabic", 6, "Russian"], "transition_method": "None" })");
    auto& s = QelSettings::Settings();
    EXPECT_EQ(s.first_scene_name, "TestRoom");
    EXPECT_EQ(s.transition_method, Qel::TransitionMethod::None);
    EXPECT_EQ(s.available_languages,
              (std::vector{Languages::Language::Arabic, Languages::Language::Chinese, Languages::Language::Russian}));
    EXPECT_FALSE(StartupHooks::Enabled());
    // The exception is caught by hand so that its text can be checked too. ADD_FAILURE is reached
    // only when Done returns normally.
    try {
        StartupHooks::Done("Late");
        ADD_FAILURE() << "Done passed with the switch off";
    } catch (const StartupHooks::SkipStartupHook& e) {
        EXPECT_STREQ(e.what(), "by Qel Settings.");
    }

    hookBodies = 0;
    // Both hooks are started. Run absorbs the exception from the switched one and carries on, so
    // one body is counted whichever hook comes first.
    Engine::Startup::Run(Engine::Startup::When::AfterSceneLoad);
    EXPECT_EQ(hookBodies, 1);  // only the hook that does not ask
    // The switch being off is no failure: the hooks that asked end without a line.
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Exception).empty());
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty());
}

TEST_F(FrameworkTest, DamagedSettingsAreReportedWithFileAndLineAndKeepTheDefaults)
{
    struct Case {
        const char* text;
        const char* expect;
    };
    // The line number in a message is that of the fault: oops stands on the third line, hence
    // x.json:3. The range cases go past their types: 4294967296 is one more than 32 unsigned bits
    // can hold, and 1e300 is above the float maximum of about 3.4e38. 1e999 is too large even for
    // a double, so the text is refused as JSON and the message has no line number.
    for (auto c :
         {Case{"{\n  \"first_scene_name\": \"A\",\n  \"transition_duration\": oops\n}", "x.json:3:"},
          Case{"{\n  \"first_scene_name\": \"A\",\n  \"colour\": 3\n}", "x.json:3: unknown setting \"colour\""},
          Case{"{\n\n  \"transition_duration\": \"slow\"\n}", "x.json:3: setting \"transition_duration\""},
          Case{R"({ "audio_standard_lang": "Klingon" })", "x.json:1: setting \"audio_standard_lang\""},
          Case{"[1, 2]", "x.json:1: the settings must be one JSON object"},
          // Found by fuzzing: a number too large for any type escaped as an exception.
          Case{"{ \"transition_duration\": 1e999 }", "x.json: the settings are not valid JSON"},
          // and a number that the field's type cannot hold was cast regardless, undefined for a float.
          Case{"{ \"custom_global_assets_version\": 2.1e19 }",
               "x.json:1: setting \"custom_global_assets_version\" is out of range"},
          Case{"{ \"asset_bundle_request_timeout\": 4294967296 }",
               "x.json:1: setting \"asset_bundle_request_timeout\" is out of range"},
          Case{"{ \"transition_duration\": 1e300 }", "x.json:1: setting \"transition_duration\" is out of range"}}) {
        // Without this, lines[0] could be a message left by the case before.
        lines.clear();
        auto data = QelSettings::Parse(c.text, "x.json");
        // Both defaults are checked in each case, whichever setting was damaged, so a fault in one
        // place must not disturb the other field.
        EXPECT_FLOAT_EQ(data.transition_duration, 0.5f) << c.text;
        EXPECT_EQ(data.audio_standard_lang, Languages::Language::Russian) << c.text;
        ASSERT_FALSE(lines.empty()) << c.text;
        EXPECT_NE(lines[0].text.find(c.expect), std::string::npos) << lines[0].text;
    }
}

TEST_F(FrameworkTest, AssetsVersionAndItsFolder)
{
    // The digits are joined without the dots, so 1.2.3 gives 123. Text with no digits gives 1, and
    // so does 9999999999, which is above the 32-bit maximum of 4294967295.
    EXPECT_EQ(QelSettingsData::VersionDigits("1.2.3"), 123u);
    EXPECT_EQ(QelSettingsData::VersionDigits("beta"), 1u);
    EXPECT_EQ(QelSettingsData::VersionDigits("99999.99999"), 1u);  // does not fit

    auto& s = QelSettings::Settings();
    // The custom version has two special values. noAssetsVersion gives version 1 with an empty
    // folder name, and 0 takes the version from the application. Another number, such as 7, is
    // used as it is for both.
    s.custom_global_assets_version = QelSettingsData::noAssetsVersion;
    EXPECT_EQ(s.GlobalAssetsVersion(), 1u);
    EXPECT_EQ(s.GlobalAssetsVersionFolder(), "");
    s.custom_global_assets_version = 7;
    EXPECT_EQ(s.GlobalAssetsVersion(), 7u);
    EXPECT_EQ(s.GlobalAssetsVersionFolder(), "7");
    s.custom_global_assets_version = 0;
    // The expected number is worked out from the application's own version, so the test holds
    // whatever version the build carries.
    auto fromApp = QelSettingsData::VersionDigits(QelSettingsData::AppVersion());
    EXPECT_EQ(s.GlobalAssetsVersion(), fromApp);
    EXPECT_EQ(s.GlobalAssetsVersionFolder(), std::to_string(fromApp));
}

TEST_F(FrameworkTest, TheShippedSettingsReadCleanlyAndHoldTheDefaultsButTheTextForm)
{
    std::ifstream file(std::string(ACORN_SOURCE_DIR) + "/Game/Assets/ProjectSettings.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    auto data = QelSettings::Parse(text.str(), "ProjectSettings.json");
    // The message after the check is built only when the check fails, so lines[0] is not read from
    // an empty list.
    EXPECT_TRUE(lines.empty()) << lines[0].text;
    // The game's texts come from its JSON tables; the code default keeps texts off.
    QelSettingsData expected;
    // The whole structure is compared, so a default changed in the code must be changed in the
    // shipped file as well. This field is the one permitted difference.
    expected.locale_text_format = Qel::TextFormat::JsonSingleRoot;
    EXPECT_TRUE(data == expected);
}
