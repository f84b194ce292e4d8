/*
 * Checks the category log: which lines get through, how they are worded, and how caught exceptions
 * are turned into text. Lines reach the tests through the fixture's sink, which stores level and
 * text in the order logged. Whether a category is on comes from an explicit SetEnabled, or else
 * from a default based on the development flag or a setting. Both the flag and the settings are
 * shared static state, so the tests set the values they rely on first.
 */
#include <stdexcept>

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/UI/CanvasConstructor.h"

#include "Framework/Debug/CatchedException.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Utils/Utils.h"
#include "Tests/Framework/FrameworkFixture.h"

using Engine::LogLevel;
using Qel::QelDebug;
using Qel::Utility::QelDebugExtensions;

namespace Ward {
// An empty type with no text of its own, so the log can only print its name, without the
// namespace.
struct Nurse {};
class Trouble : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace Ward

TEST_F(FrameworkTest, LinesCarryTheirCategoryTag)
{
    QelDebugExtensions::SetEnabled(QelDebug::Game, true);
    QelDebugExtensions::Log(QelDebug::Game, "hello");
    QelDebugExtensions::Log(QelDebug::Game, Ward::Nurse{}, " came in");
    QelDebugExtensions::Warning(QelDebug::AssetBundles, "late");
    // Asserted and not merely expected, because the lines below index the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Qel Game \u25BA hello");
    EXPECT_EQ(lines[1].text, "Qel Game \u25BA Nurse came in");
    EXPECT_EQ(lines[2].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].text, "Qel AssetBundles \u25BA late");
    EXPECT_EQ(QelDebugExtensions::GetColoredTag("Qel ADS", "0CB307"), "<color=#0CB307><b>Qel ADS \u25BA </b></color>");
}

TEST_F(FrameworkTest, ASwitchedOffCategoryKeepsItsWarningsErrorsAndFailures)
{
    QelDebugExtensions::SetDevelopmentBuild(true);
    QelDebugExtensions::SetEnabled(QelDebug::Localization, false);
    // The one call of the four that leaves no line: a switched-off category drops plain logs only.
    QelDebugExtensions::Log(QelDebug::Localization, "quiet");
    QelDebugExtensions::Warning(QelDebug::Localization, "w");
    QelDebugExtensions::Error(QelDebug::Localization, "e");
    try {
        throw Ward::Trouble("no table");
    } catch (...) {
        // The text is built from the tag, the given place, the bare type name and the message, so
        // Ward does not appear in it.
        QelDebugExtensions::Exception(QelDebug::Localization, "load", std::current_exception());
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[2].level, LogLevel::Exception);
    EXPECT_EQ(lines[2].text, "Qel Localization \u25BA load Trouble - no table");
}

TEST_F(FrameworkTest, DefaultRulesOfTheCategories)
{
    QelDebugExtensions::SetDevelopmentBuild(true);
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::Game));
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::ADS));
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::Audio));  // follows its setting alone
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::Analytics));
    QelDebugExtensions::SetDevelopmentBuild(false);
    // No explicit switch was set for Game, so its answer follows the development flag at once.
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::Game));
    Qel::QelSettings::Settings().audio_controller_debug = true;
    Qel::QelSettings::Settings().scene_loader_debug = true;
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::Audio));
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::SceneLoader));
    // An explicit switch beats the default, even outside a development build.
    QelDebugExtensions::SetEnabled(QelDebug::Analytics, true);
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::Analytics));
    // The audio setting is still true here, so the false answer can only come from the explicit
    // switch.
    QelDebugExtensions::SetEnabled(QelDebug::Audio, false);
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::Audio));
}

TEST_F(FrameworkTest, CaughtFailuresNameThePlaceTypeAndMessage)
{
    try {
        throw std::out_of_range("index 9");
    } catch (...) {
        Qel::Utils::LogException(std::current_exception(), "Loadable");
        Qel::CatchedException wrapped("offer", std::current_exception());
        EXPECT_STREQ(wrapped.what(), "offer out_of_range - index 9");
        // The inner exception keeps its own type, so a caller can rethrow and catch it as the
        // original.
        EXPECT_THROW(std::rethrow_exception(wrapped.Inner()), std::out_of_range);
    }
    try {
        // An int has neither a what() nor a class name to report, which leads to the fixed text
        // checked below.
        throw 42;
    } catch (...) {
        Qel::CatchedException::LogCurrent("SafeEvent");
    }
    // Two lines for three uses: building a CatchedException logs nothing by itself.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Loadable out_of_range - index 9");
    EXPECT_EQ(lines[1].text, "SafeEvent unknown - a failure that is no std::exception");
}

TEST_F(FrameworkTest, TheDeveloperMenuToggleShowsTheGameCategoryAndSwitchesThemAll)
{
    QelDebugExtensions::SetDevelopmentBuild(false);
    bool listed = false;
    // The priority is tested first, so std::get, which throws on another alternative, is reached
    // only for entries of priority 100.
    for (auto& e : Qel::HiddenMenuExtensionAttribute::Collect(Qel::HiddenMenuExtension::Utility))
        listed |= e.priority == 100 && std::get<Qel::HiddenMenuExtensionAttribute::AreaFn>(e.operation) ==
                                           &QelDebugExtensions::AddDebugToggleToHiddenMenu;
    EXPECT_TRUE(listed);

    Qel::CanvasConstructor panel("Menu", Qel::CanvasConstructor::CreateSimpleCanvas());
    // ADS is on while Game is off, so a toggle that looked at more than Game would start on.
    QelDebugExtensions::SetEnabled(QelDebug::ADS, true);
    QelDebugExtensions::AddDebugToggleToHiddenMenu(*panel.baseTran);
    auto* toggle = panel.baseTran->gameObject().GetComponentInChildren<Engine::UI::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn) << "only the Game category is shown";

    // Switched off by hand, to show that turning the toggle on overrides even an explicit off.
    QelDebugExtensions::SetEnabled(QelDebug::Analytics, false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::Analytics));
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::Localization));
    // Turning it off clears the explicit switches and does not store false in them. With a stored
    // false, ADS would stay off in the development build checked last.
    toggle->SetIsOn(false);
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::ADS)) << "back to the default rule";
    EXPECT_FALSE(QelDebugExtensions::IsEnabled(QelDebug::Game));
    QelDebugExtensions::SetDevelopmentBuild(true);
    EXPECT_TRUE(QelDebugExtensions::IsEnabled(QelDebug::ADS));
}
