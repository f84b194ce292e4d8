// The developer menu: the taps that open its gate, the access code, the menu's parts and closing.

#include <gtest/gtest.h>

#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Ads/HiddenMenuAdsExtension.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/DevMenu/AccessGateWindow.h"
#include "Framework/DevMenu/HiddenInformation.h"
#include "Framework/DevMenu/HiddenWindow.h"
#include "Framework/DevMenu/TestHelper.h"
#include "Framework/Host/ServiceContainer.h"
#include "Tests/Framework/Services/PhoneFixture.h"

namespace Qel {
namespace {

// Plays the developer menu from the tap on a marked object to the return to the scene it was
// opened from. Taps on HiddenInformation lead to the gate scene, AccessGateWindow compares the
// code and calls back, and HiddenWindow builds the menu with its extensions and undoes its changes
// on closing. Two extensions registered here, one counting closings and one throwing, join each
// menu these tests open.
int closedCalls = 0;
void CountClosing()
{
    ++closedCalls;
}
void FailingLine(Engine::UI::RectTransform&)
{
    throw std::runtime_error("broken line");
}
// Registration happens at namespace scope, before any test runs, and cannot be undone by a test.
// The registered function's name is also what the failure log prints as the target.
QEL_HIDDEN_MENU_EXTENSION(OnClosed, 0, CountClosing);
QEL_HIDDEN_MENU_EXTENSION(GUILine, 0, FailingLine);

constexpr const char* code = "4817";

class DevMenuTest : public PhoneTest {
protected:
    void SetUp() override
    {
        PhoneTest::SetUp();
        WriteContent("Scenes/Left.xml", "<scene><object name=\"Marker\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nLeft\n");
        // The counter outlives a single test, so it has to start from zero each time.
        closedCalls = 0;
    }
    void PhoneWithCode(const std::string& accessCode)
    {
        Engine::DeviceSettings settings;
        // An empty argument leaves the key out altogether, so the device has no access code at
        // all.
        if (!accessCode.empty()) settings.values["accessCode"] = accessCode;
        Phone(settings);
        Engine::SceneManager::LoadScene("Left");
        Frames(3);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(Active(), "Left");
    }
    HiddenInformation& Marked() { return Engine::GameObject::Create("Logo").AddComponent<HiddenInformation>(); }
    static void Taps(HiddenInformation& marked, int n)
    {
        Engine::PointerEventData e;
        // The handler is called directly with no frames in between, so all n taps fall at the same
        // moment of game time.
        for (int i = 0; i < n; ++i) marked.OnPointerClick(e);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().Name(); }
    bool CodeLogged() const
    {
        // Searches the captured log for the code, which must not be written there when the gate
        // opens.
        for (auto& l : lines)
            if (l.text.find(code) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DevMenuTest, TheSixthQuickTapOpensTheGate)
{
    PhoneWithCode(code);
    auto& marked = Marked();
    Taps(marked, 5);
    EXPECT_EQ(Active(), "Left");
    Taps(marked, 1);
    // The menu scene is active as soon as the sixth tap returns, while the old scene needs further
    // frames to unload.
    EXPECT_EQ(Active(), HiddenInformation::menuScene);
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Left"), nullptr) << "the scene that was left is unloaded";
    EXPECT_FALSE(CodeLogged());
}

TEST_F(DevMenuTest, TapsCountWithinEightSecondsAndOnlyWhileActive)
{
    PhoneWithCode(code);
    auto& marked = Marked();
    Taps(marked, 5);
    // Nine seconds carry the clock past the eight-second window. The next five taps therefore
    // start from 0 and end at 5, although ten have been made in all, and the gate stays shut.
    RunFor(9);
    EXPECT_EQ(marked.clicksInRow, 0) << "the count was reset at 8 s";
    Taps(marked, 5);
    EXPECT_EQ(Active(), "Left");
    marked.active = false;
    // Three more taps would bring the count to 8 and open the gate, but an inactive mark does not
    // even count them.
    Taps(marked, 3);
    EXPECT_EQ(marked.clicksInRow, 5);
}

TEST_F(DevMenuTest, WithoutAnAccessCodeTheGateStaysShut)
{
    PhoneWithCode("");
    Taps(Marked(), 6);
    EXPECT_EQ(Active(), "Left");
    // Asking for the window directly is refused too, so the missing code blocks both ways in.
    EXPECT_FALSE(HiddenInformation::ShowAccessWindow());
}

TEST_F(DevMenuTest, OnlyTheRightCodeOpensTheMenuAndCancelGoesBack)
{
    PhoneWithCode(code);
    std::vector<std::string> opened;
    // The callback stands in for opening the menu and records the scene it is given, which lets
    // the test see that wrong codes never call it.
    Utility::AccessGateWindow gate(
        code, [&](const std::string& scene) { opened.push_back(scene); }, "Left", false);
    EXPECT_EQ(gate.PasswordInput().contentType, Engine::UI::ContentType::Pin);
    gate.PasswordInput().text = "1234";
    EXPECT_FALSE(gate.CheckValidPassword());
    EXPECT_EQ(gate.PasswordInput().text, "1234") << "a wrong code stays in the field";
    // One digit too many: the entry has to equal the code, not merely begin with it.
    gate.PasswordInput().text = std::string(code) + "0";
    EXPECT_FALSE(gate.CheckValidPassword());
    gate.PasswordInput().text = code;
    EXPECT_TRUE(gate.CheckValidPassword());
    EXPECT_EQ(opened, (std::vector<std::string>{"Left"}));

    // Cancelling leaves the active scene, so the menu scene has to exist and be active before it
    // can be left for "Left".
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(HiddenInformation::menuScene));
    gate.CancelGate();
    Frames(2);
    EXPECT_EQ(Active(), "Left");
}

TEST_F(DevMenuTest, TheMenuShowsTheInformationAndTheExtensionsAndClosesBackToItsScene)
{
    PhoneWithCode(code);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(HiddenInformation::menuScene));
    HiddenWindow window("Left");
    EXPECT_TRUE(HiddenInformation::IsOpened());
    // The menu fills in over several frames; the text and the removal of the loading overlay are
    // checked only after that.
    Frames(5);
    ASSERT_NE(window.infoText, nullptr);
    EXPECT_NE(window.infoText->text.find("Rate Me is not defined!"), std::string::npos) << window.infoText->text;
    EXPECT_NE(window.infoText->text.find("Notifications: 0"), std::string::npos);
    EXPECT_EQ(window.infoText->text.find("<b>"), std::string::npos) << "markup is not shown";
    // The throwing extension is caught and logged by itself. The rest of the menu is still built,
    // and the closing extension still runs at the end.
    EXPECT_TRUE(
        Logged(Engine::LogLevel::Exception, "Hidden menu attach GUILine extension failed. Target: FailingLine"));
    EXPECT_EQ(window.loadProgressRect, nullptr) << "the loading overlay is gone";

    std::vector<std::string> labels;
    for (auto* text : window.mainContentTran->gameObject().GetComponentsInChildren<Engine::UI::Text>())
        labels.push_back(text->text);
    // Each label has to be present somewhere in the content; further texts and their order do not
    // matter.
    for (const char* label :
         {"Rate app", "Test Helper", "Clear data", "Close", "Debug Qel", "Enable Music", "Test Push"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;

    window.CloseWindow();
    Frames(2);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(Active(), "Left");
}

TEST_F(DevMenuTest, ClearDataRemovesEverySavedPreference)
{
    Engine::Preferences::SetString("chosen_language", "Russian");
    // A string and an integer entry, so that clearing is shown for more than one kind of value.
    // Both keys must be gone, not just emptied.
    Engine::Preferences::SetInt("typesadsavailable", 3);
    HiddenWindow::ClearData();
    EXPECT_FALSE(Engine::Preferences::HasKey("chosen_language"));
    EXPECT_FALSE(Engine::Preferences::HasKey("typesadsavailable"));
}

TEST_F(DevMenuTest, TheTestOverlayCountsErrorsAndColoursTheFrameRate)
{
    HiddenWindow::ToggleTestHelper(true);
    // Switching on twice must leave one helper. A second one would still be found after the single
    // switch-off below.
    HiddenWindow::ToggleTestHelper(true);
    auto* helper = ServiceContainer::ServiceObject().GetComponent<TestHelper>();
    ASSERT_NE(helper, nullptr);
    Engine::Log::Warning("only a warning");
    Engine::Log::Error("broken thing\nfirst\n\nsecond\nthird\nfourth");
    EXPECT_EQ(helper->errorsCount, 1);
    // The warning is left out of the count. The error's first line becomes the heading, the blank
    // line is dropped and only three further lines are kept, so "fourth" is cut off.
    EXPECT_EQ(helper->errorsList, "-- broken thing\n > first\n > second\n > third\n\n");
    ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    // One showing followed by one hiding counts as a single interstitial.
    EXPECT_EQ(helper->interShownCount, 1);
    // The pairs sit on both sides of each limit: below 15 is red, 15 to 49 is orange, and from 50
    // there is no tag.
    for (auto [fps, tag] : {std::pair{14, "<color=red>"}, {15, "<color=orange>"}, {49, "<color=orange>"}, {50, ""}})
        EXPECT_EQ(TestHelper::FpsColourTag(fps), tag) << fps;
    HiddenWindow::ToggleTestHelper(false);
    // The component is removed with the next frame, not inside the toggle call.
    Frames(1);
    EXPECT_EQ(ServiceContainer::ServiceObject().GetComponent<TestHelper>(), nullptr);
}

TEST_F(DevMenuTest, TheAdvertsPageTestsTheAdvertsAndPutsThingsBackOnClosing)
{
    PhoneWithCode(code);
    ADS::Core::AdsManager::CreateManager();
    auto& settings = Engine::Device::Ads()->Settings();
    // Set before the menu opens, because the page takes over the interval while it is up. 40 is
    // the value that has to come back on closing.
    settings.SetInterstitialInterval(40);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(HiddenInformation::menuScene));
    HiddenWindow window("Left");
    Frames(5);
    auto* page = ADS::HiddenMenuAdsExtension::Instance();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(settings.InterstitialInterval(), 0) << "test interstitials may follow each other";
    EXPECT_NE(window.infoText->text.find("Audience:"), std::string::npos);
    // No interstitial has been shown yet, so there is no network to name.
    EXPECT_EQ(page->Format(Engine::AdKind::Interstitial).lastAdNetwork->text,
              "Last Interstitial information not found");

    page->SetBannerDown(false);
    page->MoveBanner(0);
    EXPECT_EQ(ADS::Core::AdsManager::GetAdPos(), Engine::BannerPosition::TopLeft);
    page->SetBannerDown(true);
    // Flipping the side is enough: the banner moves from top left to bottom left and keeps its
    // column without another MoveBanner.
    EXPECT_EQ(ADS::Core::AdsManager::GetAdPos(), Engine::BannerPosition::BottomLeft);
    auto* view = window.mainContentTran->gameObject().Parent()->GetComponent<Engine::UI::RectTransform>();
    // With the banner at the bottom, the view's lower edge rises to the banner's share while its
    // upper edge stays at 1, so the banner does not cover the content.
    EXPECT_FLOAT_EQ(view->anchorMin.y, ADS::HiddenMenuAdsExtension::bannerShare);
    EXPECT_FLOAT_EQ(view->anchorMax.y, 1);

    ADS::Core::AdsManager::ShowRewardedVideoAd();
    Frames(2);
    // The status is followed only when a card is actually up. Closing it has to turn "Visible"
    // into "Reward received".
    if (auto* card = Engine::Device::Phone()->Ads().ActiveCard()) {
        EXPECT_EQ(page->Format(Engine::AdKind::Rewarded).adStatus->text, "Visible");
        card->Close();
        Frames(2);
        EXPECT_EQ(page->Format(Engine::AdKind::Rewarded).adStatus->text, "Reward received");
    }

    window.CloseWindow();
    // The page goes within the call that closes the window, and no frame is needed before the old
    // interval is back.
    EXPECT_EQ(ADS::HiddenMenuAdsExtension::Instance(), nullptr);
    EXPECT_FLOAT_EQ(settings.InterstitialInterval(), 40) << "the interval is restored";
}

}  // namespace
}  // namespace Qel
