/*
 * Drives the device layer through its static calls, first as the plain desktop and then as a
 * simulated phone. Device::Init picks the kind: with an error string alone it reads
 * DeviceSettings.json from the content root, while StartPhone hands it a ready settings object. A
 * failed Init or a World::Shutdown leaves the desktop in place, which is also where a test begins.
 * Since the device, the clipboard and the environment are shared by the whole process, several
 * tests first set a value that differs from the default, so that a reset or an event can be told
 * from no change.
 */
#include <cstdlib>
#include <regex>

#include "DeviceFixture.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Device/Identity.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/SystemLanguage.h"

using namespace Engine;

TEST_F(DeviceTest, DesktopHasNoServicesAndNoPluginClasses)
{
    std::string error;
    ASSERT_TRUE(Device::Init("desktop", error)) << error;
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Desktop);
    EXPECT_FALSE(Device::IsMobile());
    EXPECT_EQ(Device::Ads(), nullptr);
    EXPECT_EQ(Device::RemoteConfig(), nullptr);
    EXPECT_EQ(Device::Analytics(), nullptr);
    EXPECT_EQ(Device::EngineAnalytics(), nullptr);
    EXPECT_EQ(Device::Phone(), nullptr);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaLocalArea);
    EXPECT_EQ(Device::Setting("accessCode"), "");
    // The platform can be switched on a phone alone; on the desktop the attempt is a logic error
    // and not a silent no-op.
    EXPECT_THROW(Device::SetPlatform(RuntimePlatform::IPhonePlayer), std::logic_error);

    // The method name does not matter here: with no class registered, the lookup of the class must
    // fail first, and the message must name the class that was asked for.
    for (const char* c : {SimulatedPhone::notificationClass, SimulatedPhone::vibrationClass,
                          SimulatedPhone::reviewClass, SimulatedPhone::updateClass, SimulatedPhone::localeClass}) {
        try {
            NativeBridge::CallStatic(c, "anything", std::int64_t{20});
            // Reached when the call returns without throwing. ADD_FAILURE does not end the test,
            // so the remaining classes are still tried.
            ADD_FAILURE() << c << " answered on the desktop";
        } catch (const NativeError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("no such class: ") + c), std::string::npos) << e.what();
        }
    }
    const DeviceInfo& info = Device::Info();
    // These bounds hold on any machine; exact figures would tie the test to one host.
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GT(info.systemMemoryMiB, 0);
    EXPECT_FALSE(info.operatingSystem.empty());
}

TEST_F(DeviceTest, BadKindOrSettingsGiveOneClearLine)
{
    std::string error;
    EXPECT_FALSE(Device::Init("tablet", error));
    EXPECT_NE(error.find("unknown device \"tablet\""), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    Write("DeviceSettings.json", "{\n  \"language\": \"Russian\",\n  \"model\" \"no colon\"\n}\n");
    EXPECT_FALSE(Device::Init("phone", error));
    EXPECT_NE(error.find("DeviceSettings.json:3:"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    // This one is valid JSON with a value outside the known names, so the message must quote the
    // bad word instead of giving a position.
    Write("DeviceSettings.json", R"({"reachability": "Sometimes"})");
    EXPECT_FALSE(Device::Init("phone", error));
    EXPECT_NE(error.find("Sometimes"), std::string::npos) << error;

    // Found by fuzzing: a number too large for any type is no syntax error and escaped as another exception.
    Write("DeviceSettings.json", R"({"updateDownloadBytes": 1e999})");
    EXPECT_FALSE(Device::Init("phone", error));
    EXPECT_NE(error.find("DeviceSettings.json: number overflow"), std::string::npos) << error;

    // Entries under "values" must be strings. The number 1234 is refused, not turned into text,
    // and the message names the key.
    Write("DeviceSettings.json", R"({"values": {"accessCode": 1234}})");
    EXPECT_FALSE(Device::Init("phone", error));
    EXPECT_NE(error.find("accessCode"), std::string::npos) << error;
    EXPECT_EQ(Device::Kind(), "desktop");  // a failed start leaves the desktop in place
}

TEST_F(DeviceTest, PhoneReadsItsSettingsFromContentAndIsAndroidUntilToldOtherwise)
{
    // No platform is given in this file, so the Android result below is the default and not
    // something read from it.
    Write("DeviceSettings.json", R"({"language": "Hindi", "reachability": "ViaCarrier",
        "values": {"accessCode": "2468", "contentHost": "content.example"}})");
    std::string error;
    ASSERT_TRUE(Device::Init("phone", error)) << error;
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Device::IsMobile());
    EXPECT_EQ(Device::Language(), SystemLanguage::Hindi);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaCarrier);
    EXPECT_EQ(Device::Setting("accessCode"), "2468");
    EXPECT_EQ(Device::Setting("contentHost"), "content.example");
    EXPECT_EQ(Device::Setting("storeLink"), "");
    EXPECT_NE(Device::Ads(), nullptr);

    // The switch takes effect on the running phone: the platform name and the operating system
    // text in Info() both follow it.
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Device::PlatformName(), "IPhonePlayer");
    EXPECT_TRUE(Device::IsMobile());
    EXPECT_NE(Device::Info().operatingSystem.find("iOS"), std::string::npos);

    // A value set at run time replaces the ViaCarrier that came from the file.
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);

    // Init may be called again while a phone is running. The new settings name the platform, so no
    // SetPlatform call is needed this time.
    DeviceSettings ios;
    ios.platform = "IPhonePlayer";
    StartPhone(ios);
    EXPECT_EQ(Device::Platform(), RuntimePlatform::IPhonePlayer);
}

TEST_F(DeviceTest, EndOfRunReturnsToTheDesktop)
{
    auto& phone = StartPhone();
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    // Level 0 differs from the default of 2, so the check after the shutdown can tell a reset from
    // a value that was never changed.
    Device::SetQualityLevel(0);
    Clipboard::SetText("kept");
    NativeBridge::CallStatic(SimulatedPhone::vibrationClass, "Stop");
    EXPECT_EQ(phone.PluginCalls().size(), 1u);

    // Ending the world ends the device as well. Device::Phone() is null from here on, so the phone
    // reference is read before this line and not after it.
    World::Shutdown();
    EXPECT_EQ(Device::Kind(), "desktop");
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Desktop);
    EXPECT_EQ(Device::Phone(), nullptr);
    EXPECT_FALSE(NativeBridge::HasClass(SimulatedPhone::vibrationClass));
    EXPECT_EQ(Device::QualityLevel(), 2);
    EXPECT_EQ(Clipboard::Text(), "");
}

TEST_F(DeviceTest, LanguageFromLocale)
{
    // The table covers both separators, "_" and "-", and suffixes such as ".UTF-8" and "@latin"
    // that must not disturb the match. Chinese needs more than its language code: CN gives
    // Simplified, while TW or the script tag Hant gives Traditional. "C" and "POSIX" count as
    // English, and a language without an entry of its own, such as kk, gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_GB", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"pt-BR", SystemLanguage::Portuguese},
        {"sr_RS.UTF-8@latin", SystemLanguage::SerboCroatian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"ca_ES", SystemLanguage::Catalan},
        {"af_ZA", SystemLanguage::Afrikaans},
        {"hi_IN", SystemLanguage::Hindi},
        {"kk_KZ", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (auto& [locale, expected] : cases)
        EXPECT_EQ(SystemLanguageFromLocale(locale), expected)
            << locale << " gave " << ToString(SystemLanguageFromLocale(locale));
    // Names match without regard to case; a name that is not in the list gives Unknown and does
    // not throw.
    EXPECT_EQ(SystemLanguageFromName("ukrainian"), SystemLanguage::Ukrainian);
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);

    // The desktop reads the environment, LANGUAGE first.
    std::string saved[4];
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // All four variables are cleared first, or the locale of the machine running the test could
    // win over the ones set below.
    for (int i = 0; i < 4; ++i) {
        if (const char* v = std::getenv(vars[i])) saved[i] = v;
        unsetenv(vars[i]);
    }
    // The variables are set from the weakest to the strongest, and earlier ones stay set. German
    // must therefore give way to Ukrainian and that to French, which also shows that Language()
    // reads the environment anew and keeps no old answer.
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::Language(), SystemLanguage::German);
    setenv("LC_ALL", "uk_UA.UTF-8", 1);
    EXPECT_EQ(Device::Language(), SystemLanguage::Ukrainian);
    // LANGUAGE may hold a list parted by colons; the first entry, fr_FR, decides.
    setenv("LANGUAGE", "fr_FR:en", 1);
    EXPECT_EQ(Device::Language(), SystemLanguage::French);
    // The environment belongs to the whole process and later tests read it too. A failed EXPECT
    // does not leave the function, so this loop runs even after a mismatch.
    for (int i = 0; i < 4; ++i) {
        if (saved[i].empty())
            unsetenv(vars[i]);
        else
            setenv(vars[i], saved[i].c_str(), 1);
    }
}

TEST_F(DeviceTest, ApplicationStateEventsFireOnChangeOnly)
{
    std::vector<std::string> heard;
    Device::pauseChanged.Add(nullptr, [&](bool p) { heard.emplace_back(p ? "pause" : "resume"); });
    Device::focusChanged.Add(nullptr, [&](bool f) { heard.emplace_back(f ? "focus" : "blur"); });
    Device::quitRequested.Add(nullptr, [&] { heard.emplace_back("quit"); });
    Device::SetPaused(true);
    // The device is paused already, so this call must stay silent: six calls in all give five
    // entries in heard.
    Device::SetPaused(true);
    Device::SetFocused(false);
    Device::SetPaused(false);
    Device::SetFocused(true);
    Device::RequestQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "resume", "focus", "quit"}));
    EXPECT_FALSE(Device::IsPaused());
}

TEST_F(DeviceTest, QualityLevelsAreClampedAndAnnounced)
{
    std::vector<int> heard;
    // With three levels the range is 0 to 2. Asking for 7 gives 2, which is the current level, so
    // nothing is announced; -3 gives 0 and is announced as 0, not as -3; 1 is taken as it is.
    // Listeners thus hear 0 and 1.
    Device::qualityChanged.Add(nullptr, [&](int level) { heard.push_back(level); });
    EXPECT_EQ(Device::QualityNames().size(), 3u);
    EXPECT_EQ(Device::QualityLevel(), 2);
    Device::SetQualityLevel(7);  // already the highest
    Device::SetQualityLevel(-3);
    Device::SetQualityLevel(1);
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));
    Device::SetScreenSleep(SleepTimeout::Never);
    EXPECT_EQ(Device::ScreenSleep(), SleepTimeout::Never);
}

TEST_F(DeviceTest, IdentifiersAndClipboard)
{
    EXPECT_EQ(Identity::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Identity::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // MD5 works on bytes, so this digest holds only while the source file is kept in UTF-8.
    EXPECT_EQ(Identity::Md5Hex("Привет"), "8a669e9418750c81ab90ae159a8ec410");

    std::string a = Identity::NewGuid(), b = Identity::NewGuid();
    // The pattern is that of a random GUID, version 4, in lower case: the third group starts with
    // 4, and the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << a;
    EXPECT_NE(a, b);

    // The identifier must be the same on a second call, and the simulated phone must have one of
    // its own, so data keyed by it does not mix between the two.
    std::string desktop = Device::UniqueIdentifier();
    EXPECT_EQ(desktop.size(), 32u);
    EXPECT_EQ(desktop, Device::UniqueIdentifier());
    StartPhone();
    EXPECT_NE(Device::UniqueIdentifier(), desktop);

    // No window system in tests: the clipboard is the run's own.
    Clipboard::SetText("Скопировано");
    EXPECT_EQ(Clipboard::Text(), "Скопировано");
}
