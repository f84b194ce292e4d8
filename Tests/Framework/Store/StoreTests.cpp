/*
 * Checks the store side of the framework: links and aliases per platform, version numbers, icon
 * paths, the cached application record and the readers that fill it from store pages. Tests that
 * depend on the platform call Phone first, because the link and alias functions take the platform
 * from the current device and not from an argument. The record tests write cache or content files
 * and then ask for the current record, which also shows that a failed lookup is not remembered.
 * The last part covers the hidden menu registry, whose entries are registered by macros at
 * namespace scope and collected by priority.
 */
#include <gtest/gtest.h>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Store/ApplicationInfo.h"
#include "Framework/Store/ApplicationInfoLoader.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Utils/Utils.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Qel;
using Qel::AppStore::ApplicationInfo;
using Qel::AppStore::ApplicationInfoLoader;

namespace {

class StoreTest : public FrameworkTest {
protected:
    // Makes the named platform the current device. The store address is set only when given, so an
    // empty one leaves the key out of the device's values. The ASSERT ends only this helper, not
    // the calling test, but it still marks the test as failed.
    void Phone(const char* platform, const std::string& appleStoreUrl = {})
    {
        Engine::DeviceSettings settings;
        settings.platform = platform;
        if (!appleStoreUrl.empty()) settings.values["appleStoreUrl"] = appleStoreUrl;
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
    }
};

TEST_F(StoreTest, StoreLinksByPlatform)
{
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");  // the desktop has no store
    Phone("Android");
    // The referrer is itself a list of parameters, so its = and & are escaped as %3D and %26.
    // Unescaped, the & would end the referrer after the source.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=" + std::string(ConstSettings::defaultApplicationBundle) +
                  "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqel_referral");
    // An empty source drops the whole referrer, even though the other two parts are given.
    EXPECT_EQ(ConstSettings::GetUTMLink("a.b", "", "m", "c"), "market://details?id=a.b");
    EXPECT_EQ(ConstSettings::GetMarketURL("a"), "");
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "GetMarketURL( app_alias ) is empty"));
}

TEST_F(StoreTest, OnIPhoneTheAliasIsTheStoreIdOfThisAppsRecord)
{
    Phone("IPhonePlayer", "https://apps.test/us/app/id");
    // Without a record there is no store id, and so no link. The same calls succeed once the file
    // below exists, so the empty answer is not kept.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    WriteContent("iOSAppStoreInfo.json", std::string(R"({"trackId": "123456", "bundleId": ")") +
                                             ConstSettings::defaultApplicationBundle + R"("})");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "123456");
    // The link is the device's appleStoreUrl with the id put straight after it, which is why that
    // address ends in "id" without a slash.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "https://apps.test/us/app/id123456");
}

TEST_F(StoreTest, VersionNumbersAndIconPaths)
{
    // The dots are dropped and the digits read as one number. Text that gives no number counts as
    // 1, and so does 12345678901, which is above the 32-bit limit of 4294967295.
    EXPECT_EQ(ConstSettings::GetVersionNumber("1.2.3"), 123u);
    EXPECT_EQ(ConstSettings::GetVersionNumber(""), 1u);
    EXPECT_EQ(ConstSettings::GetVersionNumber("beta"), 1u);
    EXPECT_EQ(ConstSettings::GetVersionNumber("12345678901"), 1u);
    auto path = ConstSettings::GetStorageIconPath("org.friend.game/extra");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Engine::Folders::PersistentDataPath() + "/QelPromo/org.friend.game.png");
    // A name becomes a file name, so these give no path at all: an empty first part, a leading
    // dot, a backslash, a space or a percent sign. The caller has to handle the missing path.
    for (std::string_view unsafe : {"", "/org.friend.game", "..", "../x", ".hidden", "a\\b", "a b", "%2e%2e"})
        EXPECT_FALSE(ConstSettings::GetStorageIconPath(unsafe)) << unsafe;
}

TEST_F(StoreTest, TheCacheFileWinsOverResourcesAndACorruptOneFallsBack)
{
    Phone("Android");
    std::string cache = Engine::Folders::TemporaryCachePath() + "/AppStoreInfo.json";
    Engine::Files::WriteText(cache, "{not json");
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);  // nothing packaged either: tried again next time
    // Either level will do here: the test asks that the damaged cache is reported under this text,
    // not whether it came from an exception.
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "Read AppStore Info from Cache") ||
                Logged(Engine::LogLevel::Error, "Read AppStore Info from Cache"));
    // An empty object is a valid record with empty fields. It replaces the earlier failure without
    // a restart, so null is not cached.
    Engine::Files::WriteText(cache, "{}");
    ASSERT_NE(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->imageURL(), "");
    ApplicationInfo record;
    record.SetImageURL("a");
    // Setting the image again replaces the first address and does not add a second one to the
    // list.
    record.SetImageURL("b");
    EXPECT_EQ(record.ipadScreenshotUrls, std::vector<std::string>{"b"});
    EXPECT_EQ(ApplicationInfo::FromJson(record.ToJson()), record);
}

TEST_F(StoreTest, TheAndroidPageReaderFindsTheFieldsAndCutsLongDescriptions)
{
    std::string description(101, 'd');
    // The page holds near misses on purpose: a smaller image before the icon, an entity inside the
    // name, a slash before the developer path and a "2x" after the screenshot address. The checks
    // below expect the second image and the other fields without these extras.
    std::string page =
        "<html><img src=\"small.png=w64\"><img src=\"icon.png=w240-h240\">"
        "<h1 itemprop=\"name\">Acorn &#174;Clinic</h1>"
        "<a href=\"/store/apps/dev?id=77\">Maker</a>"
        "<div data-screenshot-item-index=\"0\"><img srcset=\"shot1.png 2x\"></div>"
        "<meta itemprop=\"description\" content=\"" +
        description +
        "\">"
        "<span>Current Version</span><b>1.4.2</b>";
    ApplicationInfoLoader loader(Engine::RuntimePlatform::Android);
    auto info = loader.ParseAndroidPage(page);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->artworkUrl100, "icon.png=w240-h240");
    EXPECT_EQ(info->trackName, "Acorn Clinic");
    EXPECT_EQ(info->artistId, "store/apps/dev?id=77");
    EXPECT_EQ(info->imageURL(), "shot1.png");
    // 101 characters are too many, so the text is cut to 95 and three dots are added, 98 in all.
    EXPECT_EQ(info->description, std::string(95, 'd') + "...");
    EXPECT_EQ(info->version, "1.4.2");

    ApplicationInfoLoader other(Engine::RuntimePlatform::Android);
    EXPECT_FALSE(other.ParseAndroidPage("x<html>no icon</html>"));
    EXPECT_TRUE(Engine::Files::Exists(Engine::Folders::TemporaryCachePath() + "/LastPageAdContent.data"));
    // An empty result list is no record, not an empty record. In the next lookup the id is a JSON
    // number, and the record keeps it as text.
    EXPECT_FALSE(ApplicationInfoLoader::ParseiOSLookup(R"({"results": []})"));
    auto ios = ApplicationInfoLoader::ParseiOSLookup(R"({"results": [{"trackId": 42, "trackName": "Acorn"}]})");
    ASSERT_TRUE(ios);
    EXPECT_EQ(ios->trackId, "42");
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Languages::Language::Swedish, Engine::RuntimePlatform::Android),
              "sv");
    // Hebrew has no code of its own here and falls back to a default that depends on the platform:
    // "en" for Android and "us" for iPhone.
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Languages::Language::Hebrew, Engine::RuntimePlatform::Android),
              "en");
    EXPECT_EQ(
        ApplicationInfoLoader::GetLanguageISO2(Languages::Language::Hebrew, Engine::RuntimePlatform::IPhonePlayer),
        "us");
}

TEST_F(StoreTest, ALongDescriptionIsCutBetweenCharactersAndAnyRecordCanBeKept)
{
    // Found by fuzzing: the cut at 95 bytes split a character of a page in Russian, and the record
    // then threw when it was written to the cache.
    // Two bytes, 92, then a character over bytes 94 and 95: the cut at 95 falls inside it.
    const std::string description = "Д" + std::string(92, 'x') + "Доктор";
    const std::string page =
        R"(<html><img src="icon.png=w240"><meta itemprop="description" content=")" + description + "\"></html>";
    ApplicationInfoLoader loader(Engine::RuntimePlatform::Android);
    auto info = loader.ParseAndroidPage(page);
    ASSERT_TRUE(info);
    // The first character and the 92 letters fill 2 + 92 = 94 bytes. The cut moves back from 95 to
    // 94 and drops the split character whole, so the text stays valid UTF-8.
    EXPECT_EQ(info->description, description.substr(0, 94) + "...");
    EXPECT_EQ(ApplicationInfo::FromJson(info->ToJson()), *info);

    ApplicationInfo broken;
    // 0xCF opens a two-byte character, but a space follows, so the text is not valid UTF-8.
    // Writing the record replaces the byte with U+FFFD, the bytes EF BF BD, and does not throw.
    broken.trackName = "Acorn \xCF Clinic";
    EXPECT_EQ(ApplicationInfo::FromJson(broken.ToJson()).trackName, "Acorn \xEF\xBF\xBD Clinic");
}

TEST_F(StoreTest, ARefreshWithinTwoDaysAnswersAtOnceWithoutARequest)
{
    // Stamping the current time makes the record count as fresh. The callback then runs before
    // UpdateCurrent returns, and the null result means there is no routine to wait for.
    Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
    int calls = 0;
    EXPECT_EQ(ApplicationInfo::UpdateCurrent([&calls](const ApplicationInfo*) { ++calls; }, false), nullptr);
    EXPECT_EQ(calls, 1);
}

void First(std::string& text)
{
    text += "first;";
}
void Second(std::string& text)
{
    text += "second;";
}
QEL_HIDDEN_MENU_EXTENSION(BuildInfo, 0, First);
QEL_HIDDEN_MENU_EXTENSION(BuildInfo, 100, Second);

TEST(HiddenMenuExtensions, HigherPriorityComesFirst)
{
    std::string text;
    // The framework's own entries are collected too; these two are this test's.
    for (auto& e : HiddenMenuExtensionAttribute::Collect(HiddenMenuExtension::BuildInfo))
        if (std::string_view(e.name) == "First" || std::string_view(e.name) == "Second")
            std::get<HiddenMenuExtensionAttribute::BuildInfoFn>(e.operation)(text);
    // First is registered first but has priority 0, so Second with 100 comes before it. The order
    // of registration alone would give the opposite text.
    EXPECT_EQ(text, "second;first;");
    // An entry's function must have the type its menu point calls. First takes a string, which
    // does not fit GUIBlock, so Register returns false.
    EXPECT_FALSE(HiddenMenuExtensionAttribute::Register(HiddenMenuExtension::GUIBlock, 0, "Wrong", &First));
}

}  // namespace
