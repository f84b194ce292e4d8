// The wait for a usable connection and the no-connection cover, over the device's reachability
// and a small warning panel template.

#include "../FrameworkFixture.h"
#include "Engine/Device/Device.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Framework/Network/NoInternetPlug.h"
#include "Framework/Network/WaitAllowInternet.h"
#include "Framework/UI/WarningPanel.h"

using namespace Qel;
using Engine::Device;
using Engine::NetworkReachability;

namespace {

// Sets the reachability by hand and steps the wait with MoveNext, which returns true while the
// wait goes on and false once it is over.
class NetworkWaitTest : public FrameworkTest {
protected:
    // Writes the panel template the wait opens its dialog from. The panel finds its parts by their
    // ids, and they start inactive.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        WriteContent("Templates/WarningPanel.xml", R"(<template><object name="WarningPanel" id="root">
  <RectTransform/><Image/><Button transition="None"/>
  <WarningPanel warning_text="#message" accept_button="#accept" cancel_button="#cancel" toggle="#toggle"
               process_indicator="#spin"/>
  <object name="Spin" id="spin" active="false"><RectTransform/><Image/></object>
  <object name="Message" id="message" active="false"><RectTransform/><Text/></object>
  <object name="Accept" id="accept" active="false"><RectTransform/><Image/><Button/></object>
  <object name="Cancel" id="cancel" active="false"><RectTransform/><Image/><Button/></object>
  <object name="Toggle" id="toggle" active="false"><RectTransform/><Image/><Toggle/></object>
</object></template>)");
    }
    // Reachability belongs to the device and not to the fixture, so it is set back to a usable
    // connection for the tests that follow.
    void TearDown() override
    {
        Device::SetInternetReachability(NetworkReachability::ViaLocalArea);
        FrameworkTest::TearDown();
    }
    static void Reach(NetworkReachability r) { Device::SetInternetReachability(r); }
};

TEST_F(NetworkWaitTest, AUsableConnectionEndsTheWaitAtOnceWithoutAPanel)
{
    // The two usable pairs: WiFi satisfies even the WiFi-only wish, and mobile data is enough
    // without that wish.
    for (auto [kind, wifiOnly] :
         {std::pair{NetworkReachability::ViaLocalArea, true}, std::pair{NetworkReachability::ViaCarrier, false}}) {
        Reach(kind);
        // The function returns a reference to a setting shared by all waits, so the assignment
        // outlasts this wait. Tests that depend on it set it themselves first.
        WaitAllowInternet::isUseWiFiOnly() = wifiOnly;
        WaitAllowInternet wait;
        EXPECT_FALSE(wait.MoveNext());
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

TEST_F(NetworkWaitTest, WithoutConnectionThePanelComesOnTheSecondStepAndGoesWithWiFi)
{
    Reach(NetworkReachability::NotReachable);
    WaitAllowInternet wait;
    // The first step notices the missing connection, and the panel opens on the second.
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_FALSE(wait.DialogVisible());
    EXPECT_TRUE(wait.MoveNext());
    ASSERT_TRUE(wait.DialogVisible());
    // Held past the end of the wait to check that the wait itself has disposed of its panel.
    WarningPanel* panel = wait.Panel();
    EXPECT_EQ(panel->warning_text->text, "Waiting for network connection");
    EXPECT_TRUE(panel->IsEndlessProgress());
    Reach(NetworkReachability::ViaLocalArea);
    EXPECT_FALSE(wait.MoveNext());
    EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitTest, OnMobileDataWithWiFiOnlyThePlayerMayAllowMobileData)
{
    WaitAllowInternet::isUseWiFiOnly() = true;
    Reach(NetworkReachability::NotReachable);
    WaitAllowInternet wait;
    wait.MoveNext();
    wait.MoveNext();
    WarningPanel* waiting = wait.Panel();
    Reach(NetworkReachability::ViaCarrier);
    // A change of connection kind takes two steps: this one closes the old panel, and the next
    // opens the one for mobile data.
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_TRUE(waiting->IsDisposed());
    EXPECT_FALSE(wait.DialogVisible());
    EXPECT_TRUE(wait.MoveNext());
    WarningPanel* mobile = wait.Panel();
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(mobile->warning_text->text, "Recommended to use WiFi only");
    EXPECT_TRUE(mobile->toggle->isOn);
    // The toggle stands for "WiFi only", and accepting stores its state. Switched off, it permits
    // mobile data, so the next step ends the wait on the carrier connection.
    mobile->toggle->SetIsOn(false);
    mobile->accept_button->Press();
    EXPECT_FALSE(WaitAllowInternet::isUseWiFiOnly());
    EXPECT_FALSE(wait.MoveNext());
}

// Accepting with the toggle on keeps the WiFi-only wish, so mobile data still does not end the
// wait. The question is not asked again while the connection kind stays the same.
TEST_F(NetworkWaitTest, AcceptingWithTheToggleOnWaitsOnWithoutAPanelUntilTheKindChanges)
{
    WaitAllowInternet::isUseWiFiOnly() = true;
    Reach(NetworkReachability::ViaCarrier);
    WaitAllowInternet wait;
    wait.MoveNext();
    wait.MoveNext();
    wait.Panel()->accept_button->Press();
    EXPECT_TRUE(WaitAllowInternet::isUseWiFiOnly());
    EXPECT_FALSE(WarningPanel::IsShown());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(wait.MoveNext());
    EXPECT_FALSE(WarningPanel::IsShown());
    // Cancelling a later panel gives up the WiFi-only wish.
    Reach(NetworkReachability::NotReachable);
    // Lets the wait see the lost connection. Without this step it would see mobile data throughout
    // and have no change to react to.
    wait.MoveNext();
    Reach(NetworkReachability::ViaCarrier);
    wait.MoveNext();
    wait.MoveNext();
    wait.Panel()->cancel_button->Press();
    EXPECT_FALSE(WaitAllowInternet::isUseWiFiOnly());
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(NetworkWaitTest, TheCallersFunctionsHoldThePanelBackOrEndTheWait)
{
    Reach(NetworkReachability::NotReachable);
    bool display = false, still = true;
    // The first function says whether to go on waiting, the second whether the panel may be shown.
    // Both are asked again on later steps, so changing the captured variables takes effect.
    WaitAllowInternet wait([&still] { return still; }, [&display] { return display; });
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(wait.MoveNext());
    EXPECT_FALSE(wait.DialogVisible());
    // The wait had been held back for three steps, so a single further step opens the panel.
    display = true;
    wait.MoveNext();
    WarningPanel* panel = wait.Panel();
    ASSERT_NE(panel, nullptr);
    // Ends the wait although there is still no connection, and the open panel is closed with it.
    still = false;
    EXPECT_FALSE(wait.MoveNext());
    EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitTest, TheWaitRunsAsARoutineAndTheTextFollowsTheLanguage)
{
    Reach(NetworkReachability::NotReachable);
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    bool done = false;
    // The lambda captures nothing and takes pointers as parameters. A coroutine copies its
    // parameters into its frame, but captures would stay in the temporary lambda, which is gone
    // before the routine resumes. The wait and the flag live in the test and outlast the routine.
    Engine::Routines::Start(
        [](WaitAllowInternet* w, bool* d) -> Engine::Routine {
            co_await w->Run();
            *d = true;
        }(wait.get(), &done),
        nullptr);
    Frames(5);
    EXPECT_FALSE(done);
    Reach(NetworkReachability::ViaLocalArea);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), "Waiting for network connection");
}

TEST_F(NetworkWaitTest, TheCoverShowsExactlyWhileThereIsNoConnection)
{
    auto& owner = Engine::GameObject::Create("Download");
    auto& cover = Engine::GameObject::Create("Cover");
    // Switched off while the component is added and given its cover, so that enabling it below
    // starts the check with the cover in place.
    owner.SetActive(false);
    auto& plug = owner.AddComponent<NoInternetPlug>();
    plug.plug = Engine::Ref<Engine::GameObject>(&cover);
    Reach(NetworkReachability::NotReachable);
    owner.SetActive(true);
    // Enabling checks at once, as no frame has run yet.
    EXPECT_TRUE(cover.ActiveSelf());
    Reach(NetworkReachability::ViaCarrier);
    // A later change is not noticed at once; the check gets a little over a second to repeat.
    RunFor(1.1f);
    EXPECT_FALSE(cover.ActiveSelf());
    owner.SetActive(false);
    // Disabling the owner ends the repeated check.
    EXPECT_FALSE(plug.IsChecking());

    // Meant for content bundles only, in a build without them it never covers.
    plug.forAssetBundlesOnly = true;
    Reach(NetworkReachability::NotReachable);
    owner.SetActive(true);
    RunFor(1.1f);
    EXPECT_FALSE(cover.ActiveSelf());
}

}  // namespace
