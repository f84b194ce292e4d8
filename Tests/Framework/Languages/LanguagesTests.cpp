/*
 * Works out which language the game should use from the device, the offered languages, a saved
 * choice and the language already loaded. The helpers Device and Offer set up the first two, after
 * which the Languages functions are asked directly. DetectLanguage(true) keeps its answer within
 * the offer, while GetSystemLanguage and GetLanguage can return a language that is not offered.
 */
#include <gtest/gtest.h>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Startup/QelSettings.h"
#include "Tests/Framework/FrameworkFixture.h"

using Languages::Language;

namespace {

class LanguagesTest : public FrameworkTest {
protected:
    void Device(const std::string& language, const std::string& javaName = "")
    {
        Engine::DeviceSettings settings;
        settings.language = language;
        settings.javaDisplayLanguage = javaName;
        std::string error;
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // the earlier device.
        ASSERT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
    }
    static void Offer(std::vector<Language> list)
    {
        Qel::QelSettings::Settings().available_languages = std::move(list);
    }
};

TEST_F(LanguagesTest, DetectionFallsBackFromTheDeviceLanguageToARelatedOneThenTheMainOne)
{
    struct Case {
        const char* device;
        std::vector<Language> offered;
        Language withCheck;
    };
    // In the first row English is the main language, yet Ukrainian leads to Russian, since a
    // related language goes before the main one. German has no such relative here and takes
    // English, or Russian where that is all there is.
    const Case cases[] = {
        {"Ukrainian", {Language::English, Language::Russian}, Language::Russian},
        {"Ukrainian", {Language::English, Language::Russian, Language::Ukrainian}, Language::Ukrainian},
        {"German", {Language::English, Language::Russian}, Language::English},
        {"German", {Language::Russian}, Language::Russian},
        {"Catalan", {Language::Spanish}, Language::Spanish},
        {"ChineseTraditional", {Language::Chinese}, Language::Chinese},
    };
    for (const auto& c : cases) {
        Device(c.device);
        Offer(c.offered);
        EXPECT_EQ(Languages::DetectLanguage(true), c.withCheck) << c.device;
    }
    // Before a storage is installed the current language is the raw device language.
    Device("Ukrainian");
    Offer({Language::English, Language::Russian});
    // Ukrainian is returned though it is not on offer: this path does no check.
    EXPECT_EQ(Languages::GetLanguage(), Language::Ukrainian);
}

TEST_F(LanguagesTest, ASavedChoiceCountsOnlyWhileItIsOffered)
{
    Device("German");
    Offer({Language::English, Language::Russian});
    Languages::SaveSetting(Language::Russian);
    EXPECT_EQ(Languages::DetectLanguage(true), Language::Russian);
    // The saved Russian is no longer offered, so it is passed over and the device language German
    // is used.
    Offer({Language::English, Language::German});
    EXPECT_EQ(Languages::DetectLanguage(true), Language::German);
}

TEST_F(LanguagesTest, TheLoadedLanguageWinsOnceInstalled)
{
    Device("German");
    Languages::InstallLoadedLanguageQuery([] { return Language::French; });
    EXPECT_EQ(Languages::GetLanguage(), Language::French);
    EXPECT_EQ(Languages::GetLanguageName(), "French");
    // Null takes the query out again, and the answer falls back to the device.
    Languages::InstallLoadedLanguageQuery(nullptr);
    EXPECT_EQ(Languages::GetLanguage(), Language::German);
}

TEST_F(LanguagesTest, HindiOnAndroidIsReadFromTheLocaleAndUnknownLanguagesAreNeverOffered)
{
    // For Hindi the Java display name decides, and its case does not matter.
    Device("Hindi", "polish");
    EXPECT_EQ(Languages::GetSystemLanguage(), Language::Polish);
    // A display name that matches no language ends in English, not in Hindi.
    Device("Hindi", "Klingon");
    EXPECT_EQ(Languages::GetSystemLanguage(), Language::English);
    // A language the list does not know becomes None and not English.
    Device("Afrikaans");
    EXPECT_EQ(Languages::GetSystemLanguage(), Language::None);
    Device("Unknown");
    Offer({Language::English});
    Language unknown = Languages::GetSystemLanguage();
    // The value for an unknown device must not count as offered, or detection would return it
    // instead of English.
    EXPECT_FALSE(Languages::IsAvailable(unknown));
    EXPECT_EQ(Languages::DetectLanguage(true), Language::English);
    Device("Turkish");
    EXPECT_TRUE(Languages::IsMuslim());
}

TEST_F(LanguagesTest, MainLanguageAndLocalStorage)
{
    Offer({Language::Russian, Language::German});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::Russian);
    // English is taken as the main language although it stands second; the empty offer below gives
    // English too.
    Offer({Language::German, Language::English});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
    Offer({});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
    Qel::QelSettings::Settings().localized_local_storage = {Language::English, Language::Russian};
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::Russian), 1);
    // A language that is not stored gives -1, so the index has to be checked before use.
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
    EXPECT_FALSE(Languages::IsLocalStorage(Language::German));
    EXPECT_EQ(Languages::GetOverrideLanguage(Language::Latvian), Language::Russian);
    // German is not in the local storage either but comes back as it is, so absence alone brings
    // no replacement.
    EXPECT_EQ(Languages::GetOverrideLanguage(Language::German), Language::German);
}

}  // namespace
