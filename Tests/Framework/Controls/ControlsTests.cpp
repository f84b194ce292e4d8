/*
 * Drives buttons, toggles and pointer clicks through the handler components that sit beside them
 * on the same object. Small subclasses override the protected hooks and record each call, so the
 * tests can count what reached them. In these tests the engine control is added before its
 * handler, and input is then simulated by calling the control or the handler directly.
 */
#include <gtest/gtest.h>

#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Framework/Controls/ButtonClickHandler.h"
#include "Framework/Controls/PointerClickHandler.h"
#include "Framework/Controls/ToggleButton.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class CountingButton : public Qel::ButtonClickHandler {
    ENGINE_COMPONENT(CountingButton, Qel::ButtonClickHandler)
public:
    int clicks = 0;

protected:
    void OnButtonClick() override { ++clicks; }
};

class RecordingToggle : public Qel::ToggleButton {
    ENGINE_COMPONENT(RecordingToggle, Qel::ToggleButton)
public:
    std::vector<bool> values;

protected:
    void OnValueChanged(bool value) override { values.push_back(value); }
};

using ControlsTest = FrameworkTest;

TEST_F(ControlsTest, AButtonBaseHearsEveryClickAndCentresItsPivotInPlace)
{
    auto& object = GameObject::Create("Play");
    auto& rect = object.AddComponent<RectTransform>();
    // A corner pivot makes the re-centring visible: on a 100 by 60 rect the anchored position has
    // to move by (50, 30), or the corners would shift.
    rect.pivot = {0, 0};
    rect.anchoredPosition = {30, 40};
    rect.sizeDelta = {100, 60};
    auto before = rect.WorldCorners();
    auto& button = object.AddComponent<Button>();
    auto& handler = object.AddComponent<CountingButton>();
    EXPECT_EQ(rect.pivot, Vec2(0.5f, 0.5f));
    auto after = rect.WorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }
    button.Press();
    button.SetInteractable(false);
    // This press comes while the button is not interactable, so the count stays at 1.
    button.Press();
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(ControlsTest, AToggleBaseHearsChangesMadeBySetToggle)
{
    auto& object = GameObject::Create("Sound");
    object.AddComponent<RectTransform>();
    // Starting on makes the first SetToggle(false) a real change; the repeated one changes nothing
    // and is not reported.
    object.AddComponent<Toggle>().isOn = true;
    auto& handler = object.AddComponent<RecordingToggle>();
    handler.SetToggle(false);
    handler.SetToggle(false);
    handler.SetToggle(true);
    EXPECT_EQ(handler.values, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, PointerClicksPassOnlyWhileTheControlIsInteractable)
{
    auto& plain = GameObject::Create("Picture");
    plain.AddComponent<RectTransform>();
    auto& relay = plain.AddComponent<Qel::PointerClickHandler>();
    int clicks = 0;
    relay.OnClick([&clicks](PointerEventData&) { ++clicks; });
    PointerEventData e;
    relay.OnPointerClick(e);  // no control at all: every click counts

    auto& withButton = GameObject::Create("Locked");
    withButton.AddComponent<RectTransform>();
    withButton.AddComponent<Button>().SetInteractable(false);
    auto& locked = withButton.AddComponent<Qel::PointerClickHandler>();
    // Adding 10 instead of 1 tells the two relays apart: a total of 1 means that only the plain
    // object's click got through.
    locked.OnClick([&clicks](PointerEventData&) { clicks += 10; });
    locked.OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
