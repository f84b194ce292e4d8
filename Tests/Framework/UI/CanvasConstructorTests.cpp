/*
 * Builds interface pieces through CanvasConstructor's static helpers and checks the components,
 * anchors and colours that come out. Most tests first make a simple canvas, wrap it in a named
 * panel and then add one kind of widget to the panel's baseTran. The helpers return the main
 * component of what they built, and the tests reach the rest through its game object. Widgets are
 * driven by calling Press, SetIsOn or SetText directly, so no pointer or keyboard input is
 * involved.
 */
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/UI/CanvasConstructor.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Qel::CanvasConstructor;
using namespace Engine::UI;
using CanvasConstructorTest = FrameworkTest;

// Channels are stored from 0 to 1 but expected values are given from 0 to 255. The tolerance of
// 0.5 accepts whatever rounds to the expected number: 190 is stored as about 0.745. Alpha is not
// checked.
void ExpectColor(Engine::Color c, int r, int g, int b)
{
    EXPECT_NEAR(c.r * 255, r, 0.5f);
    EXPECT_NEAR(c.g * 255, g, 0.5f);
    EXPECT_NEAR(c.b * 255, b, 0.5f);
}

TEST_F(CanvasConstructorTest, SimpleCanvasAndPanelOverTheServiceCanvas)
{
    auto& rect = CanvasConstructor::CreateSimpleCanvas();
    auto& object = rect.gameObject();
    EXPECT_EQ(object.Name(), "SimpleCanvas");
    ASSERT_NE(object.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(object.GetComponent<Canvas>()->sortingOrder, -500);
    EXPECT_NE(object.GetComponent<GraphicRaycaster>(), nullptr);
    auto* scaler = object.GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->screenMatchMode, ScreenMatchMode::Expand);
    EXPECT_EQ(scaler->referenceResolution, (Engine::Vec2{700, 700}));

    // With no parent given, the panel goes under the service canvas; the other tests pass a canvas
    // of their own.
    CanvasConstructor panel("Menu");
    ASSERT_NE(panel.baseObject, nullptr);
    EXPECT_EQ(panel.baseObject->Parent(), &Qel::ServiceContainer::Canvas());
    // Anchors on opposite corners with a zero size delta make the panel exactly as large as its
    // parent, whatever the resolution.
    EXPECT_EQ(panel.baseTran->anchorMin, (Engine::Vec2{0, 0}));
    EXPECT_EQ(panel.baseTran->anchorMax, (Engine::Vec2{1, 1}));
    EXPECT_EQ(panel.baseTran->sizeDelta, (Engine::Vec2{0, 0}));
}

TEST_F(CanvasConstructorTest, RowsAndTextLinesSitAcrossTheTop)
{
    CanvasConstructor panel("Menu", CanvasConstructor::CreateSimpleCanvas());
    // The numbers are the height and the distance from the parent's top. With anchors and pivot on
    // the top edge, a distance of 100 becomes y = -100, so this row covers 100 to 160 units below
    // the top. The zero width delta stretches it across the parent.
    auto& row = CanvasConstructor::AddHorizontal(*panel.baseTran, 60, 100);
    auto* group = row.gameObject().GetComponent<HorizontalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->spacing, 10);
    EXPECT_EQ(group->padding, (Padding{5, 5, 5, 5}));
    EXPECT_EQ(row.anchorMin, (Engine::Vec2{0, 1}));
    EXPECT_EQ(row.anchorMax, (Engine::Vec2{1, 1}));
    EXPECT_EQ(row.pivot, (Engine::Vec2{0.5f, 1}));
    EXPECT_EQ(row.anchoredPosition, (Engine::Vec2{0, -100}));
    EXPECT_EQ(row.sizeDelta, (Engine::Vec2{0, 60}));

    // Takes height and distance in the same order as a row: this line covers 20 to 60 units below
    // the top.
    auto& text = CanvasConstructor::AddText("Title", *panel.baseTran, 40, 20);
    EXPECT_EQ(text.text, "Title");
    EXPECT_TRUE(text.resizeTextForBestFit);
    EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
    ExpectColor(text.color, 0, 0, 0);
    EXPECT_EQ(text.rectTransform().anchoredPosition, (Engine::Vec2{0, -20}));
    EXPECT_EQ(text.rectTransform().sizeDelta, (Engine::Vec2{0, 40}));
}

TEST_F(CanvasConstructorTest, ButtonCallsItsActionOnPress)
{
    CanvasConstructor panel("Menu", CanvasConstructor::CreateSimpleCanvas());
    int clicks = 0;
    auto& button = CanvasConstructor::AddButton(*panel.baseTran, "Go", [&] { ++clicks; });
    ExpectColor(button.gameObject().GetComponent<Image>()->color, 190, 200, 200);
    auto* label = button.gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Go");
    button.Press();
    EXPECT_EQ(clicks, 1);
}

// The starting state is shown on the knob without a call to the listener, so a caller that loads a
// saved setting does not hear its own value back. Only a later change is reported.
TEST_F(CanvasConstructorTest, ToggleShowsItsStateWithoutCallingTheCallerThenReportsChanges)
{
    CanvasConstructor panel("Menu", CanvasConstructor::CreateSimpleCanvas());
    std::vector<bool> heard;
    auto& toggle = CanvasConstructor::AddToggle(
        *panel.baseTran, "Sound", true, [&](CanvasConstructor::ChangeToggle&, bool on) { heard.push_back(on); });
    auto* change = toggle.gameObject().GetComponent<CanvasConstructor::ChangeToggle>();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->background);
    auto& knob = *change->background;
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(heard.empty());
    // The knob fills one half of the toggle: left, 0 to 0.5, when on, and right, 0.5 to 1, when
    // off. Position and colour must change together.
    EXPECT_EQ(knob.rectTransform().anchorMin, (Engine::Vec2{0, 0}));
    EXPECT_EQ(knob.rectTransform().anchorMax, (Engine::Vec2{0.5f, 1}));
    ExpectColor(knob.color, 150, 220, 160);
    EXPECT_EQ(change->label->text, "Sound");

    toggle.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_EQ(knob.rectTransform().anchorMin, (Engine::Vec2{0.5f, 0}));
    EXPECT_EQ(knob.rectTransform().anchorMax, (Engine::Vec2{1, 1}));
    ExpectColor(knob.color, 215, 160, 160);
    // The knob only slides; it must stay visible while off.
    EXPECT_TRUE(knob.gameObject().ActiveSelf());
    EXPECT_TRUE(knob.Enabled());
}

TEST_F(CanvasConstructorTest, RectViewScrollsItsContentVerticallyUnderAMask)
{
    CanvasConstructor panel("Menu", CanvasConstructor::CreateSimpleCanvas());
    ScrollRect* view = nullptr;
    // Returns the content to fill and hands back the scroll view through the last argument, which
    // starts as null here so that the assertion proves it was set.
    auto& content = CanvasConstructor::AddRectView(*panel.baseTran, 900, view);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->horizontal);
    EXPECT_TRUE(view->vertical);
    EXPECT_EQ(view->content.Get(), &content);
    // The view is its own viewport, so the mask on the same object is what clips the content.
    EXPECT_EQ(view->viewport.Get(), view->gameObject().GetComponent<RectTransform>());
    EXPECT_NE(view->gameObject().GetComponent<Mask>(), nullptr);
    EXPECT_EQ(content.gameObject().Name(), "Content");
    EXPECT_EQ(content.sizeDelta, (Engine::Vec2{0, 900}));
    // With the pivot on its top edge, content grows downwards when its height changes.
    EXPECT_EQ(content.pivot, (Engine::Vec2{0.5f, 1}));

    auto& field = CanvasConstructor::AddInputField(content);
    ASSERT_TRUE(field.textComponent);
    // Text set on the field has to reach the separate text component that displays it.
    field.SetText("abc");
    EXPECT_EQ(field.textComponent->text, "abc");
}

}  // namespace
