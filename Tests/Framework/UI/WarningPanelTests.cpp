/*
 * Checks the warning panel from its preset texts through showing, covering other views and
 * closing, and then the toast message. Most tests first write a template, show a panel through a
 * static call, press one of its buttons and run time forward to see what remains. The template has
 * to be in place before the panel is shown, otherwise an empty placeholder comes back. The shown
 * panel, the ordered views, the saved language and the time scale are shared static state, so the
 * order of calls within a test matters.
 */
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/Time.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/UI/ServiceMessage.h"
#include "Framework/UI/WarningPanel.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Languages::Language;
using Qel::WarningPanel;

// Starts as not visible and changes only when the manager calls it, so a true value proves that a
// notice arrived.
struct View : Qel::IOrderedView {
    bool visible = false;
    void OnVisibilityChanged(bool v) override { visible = v; }
};

class WarningPanelTest : public FrameworkTest {
protected:
    // Called by each test that needs a real panel and not from SetUp, because the placeholder test
    // depends on the template being absent.
    void WritePanel()
    {
        WriteContent("Templates/WarningPanel.xml", R"(<template><object name="WarningPanel" id="root">
  <RectTransform/><Image/><Button transition="None"/>
  <WarningPanel warning_text="#message" tigle_text="#title" accept_button="#accept" fade_button="#root"/>
  <object name="Title" id="title" active="false"><RectTransform/><Text/></object>
  <object name="Message" id="message" active="false"><RectTransform/><Text/></object>
  <object name="Accept" id="accept" active="false"><RectTransform/><Image/><Button/></object>
</object></template>)");
    }
};

TEST_F(WarningPanelTest, PresetTextsFollowTheLanguage)
{
    EXPECT_EQ(WarningPanel::UpdateApplicationTexts(Language::Russian).title, "Вышло важное обновление!");
    // German and Dutch have no wording of their own for these texts and get the English one.
    EXPECT_EQ(WarningPanel::UpdateApplicationTexts(Language::German).message, "Please update!");
    EXPECT_EQ(WarningPanel::PleaseWaitText(Language::Portuguese), "Por favor aguarde");
    EXPECT_EQ(WarningPanel::PleaseWaitText(Language::Dutch), "Please wait");
    EXPECT_EQ(WarningPanel::TryLaterText(Language::English), "Oh, something broken. Please try again later.");

    // Without a language given, the current one: here the player's saved choice.
    Qel::QelSettings::Settings().available_languages = {Language::English, Language::Russian};
    Languages::SaveSetting(Language::Russian);
    EXPECT_EQ(WarningPanel::UpdateApplicationTexts().title, "Вышло важное обновление!");
    EXPECT_EQ(WarningPanel::TryLaterText(), "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");
    Languages::SaveSetting(Language::English);
    EXPECT_EQ(WarningPanel::PleaseWaitText(), WarningPanel::PleaseWaitText(Language::English));
}

TEST_F(WarningPanelTest, PanelShowsItsTextsAndClosesOnceHalfASecondLaterEvenWhenPaused)
{
    WritePanel();
    auto* panel = WarningPanel::ShowUpdateApplication(Language::Russian);
    // Must hold before going on: a placeholder has no texts or buttons to dereference below.
    ASSERT_FALSE(panel->IsEmptyTemplate());
    EXPECT_EQ(panel->tigle_text->text, "Вышло важное обновление!");
    // The template keeps the message object inactive; giving it a text is what switches it on.
    EXPECT_TRUE(panel->warning_text->gameObject().ActiveSelf());
    // Showing again while a panel is up reuses it and returns the same pointer.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(false, true, Language::English), panel);

    // A Ref turns false once its object is destroyed, so the end can be checked without touching
    // the panel pointer, which is dead by then.
    Engine::Ref<Engine::GameObject> object(panel->gameObject());
    // With the time scale at 0, the removal can only happen if its delay counts real time.
    Engine::Time::SetTimeScale(0);
    panel->accept_button->Press();
    EXPECT_FALSE(WarningPanel::IsShown());
    // A second close while the first is under way must neither fail nor disturb the removal.
    panel->HideMessage();
    RunFor(0.4f);
    EXPECT_TRUE(object);
    // 0.4 + 0.2 = 0.6 seconds in all, just past the half second.
    RunFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(WarningPanelTest, BackgroundTapClosesThePleaseWaitPanel)
{
    WritePanel();
    auto* panel = WarningPanel::ShowPleaseWait(false, false, Language::Portuguese);
    EXPECT_EQ(panel->warning_text->text, "Por favor aguarde");
    panel->fade_button->Press();
    // Disposed in the same call as the press; only the object's removal waits.
    EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(WarningPanelTest, AnOrderedPanelHidesOtherViewsUntilItClosesAndOneAboveTheFadeDoesNot)
{
    WritePanel();
    View dialog;
    Qel::OrderedViewsManager::AddView(&dialog, 0);
    // With true as the second argument the panel has order -1 and leaves the dialog visible; with
    // false, as below, it covers the dialog.
    auto* above = WarningPanel::Show("x", true, true);
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(Qel::OrderedViewsManager::OrderOf(above), -1);
    auto* ordered = WarningPanel::Show("y", false, true);
    EXPECT_FALSE(dialog.visible);
    ordered->HideMessage();
    // Outlasts the half-second closing delay before the dialog is expected back.
    RunFor(0.6f);
    EXPECT_TRUE(dialog.visible);
}

TEST_F(WarningPanelTest, WithoutTheTemplateAPlaceholderDoesNothingUntilClosed)
{
    auto* panel = WarningPanel::Show("x", false, true);
    EXPECT_TRUE(panel->IsEmptyTemplate());
    EXPECT_TRUE(WarningPanel::IsShown());
    bool value = false;
    // The setters return the panel even on a placeholder, so callers can chain them without
    // checking; the toggle query reports false.
    EXPECT_FALSE(panel->SetTitle("t").SetProgress(0.5f).TryGetToggleValue(value));
    WarningPanel::Hide();
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_EQ(Qel::OrderedViewsManager::ViewCount(), 0u);
}

TEST_F(WarningPanelTest, ToastStaysWithoutDurationAndHidesAfterOne)
{
    WriteContent("Templates/ServiceMessage.xml", R"(<template><object name="ServiceMessage">
  <RectTransform/><ServiceMessage message="#text"/>
  <object name="Text" id="text"><RectTransform/><Text/></object>
</object></template>)");
    // A duration of 0 means no timer: the toast is still up after three seconds.
    auto* toast = Qel::ServiceMessage::Show("x", 0);
    RunFor(3);
    EXPECT_TRUE(toast->IsVisible());
    // The new text goes into the toast already on screen, so the old pointer stays valid, and now
    // a two-second timer runs: still visible at 1.9, gone at 2.1.
    Qel::ServiceMessage::Show("y", 2);
    EXPECT_EQ(toast->message->text, "y");
    RunFor(1.9f);
    EXPECT_TRUE(toast->IsVisible());
    RunFor(0.2f);
    EXPECT_FALSE(toast->IsVisible());

    toast->SetPosition(Engine::UI::TextAnchor::MiddleCenter);
    auto* rect = toast->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(rect->pivot, (Engine::Vec2{0.5f, 0.5f}));
    toast->SetPosition(Engine::UI::TextAnchor::LowerRight);
    // The anchor's name becomes a corner in 0 to 1 coordinates with y upwards, so the lower right
    // is {1, 0}.
    EXPECT_EQ(rect->anchorMin, (Engine::Vec2{1, 0}));
}

}  // namespace
