// The pause buttons, the quality menu and the tweens following the game's pause.

#include "../FrameworkFixture.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Device/Device.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Framework/Application/PauseManager.h"
#include "Framework/Components/PauseButtons.h"
#include "Framework/Components/QualitySettingsMenu.h"
#include "Framework/Components/TweenEngineInit.h"

using namespace Qel;

namespace {

// Each service is driven through its public controls, and the effect is read from PauseManager,
// the device, the preferences or the tweens themselves. No frames are stepped, so every result has
// to be in place as soon as the call returns.
TEST_F(FrameworkTest, PauseButtonsSetOrToggleTheGamesPause)
{
    auto& object = Engine::GameObject::Create("Buttons");
    object.AddComponent<Engine::UI::RectTransform>();
    auto& button = object.AddComponent<Engine::UI::Button>();
    object.AddComponent<PauseToggleButton>();
    button.Press();
    EXPECT_TRUE(PauseManager::IsPaused());
    button.Press();
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(FrameworkTest, TheQualityMenuStaysWithinItsLevelsAndAppliesTheChoiceWhenItCloses)
{
    // Levels run from 0 to the number of names less one. At least two are needed, or the step from
    // 0 to 1 below would be clamped.
    const int top = static_cast<int>(Engine::Device::QualityNames().size()) - 1;
    ASSERT_GE(top, 1);
    auto& object = Engine::GameObject::Create("Quality");
    object.SetActive(false);
    auto& menu = object.AddComponent<QualitySettingsMenu>();
    object.SetActive(true);
    Engine::PointerEventData data;
    menu.SetLevel(top);
    menu.IncreaseLevel(data);
    EXPECT_EQ(menu.targetLevel, top);
    menu.SetLevel(0);
    menu.DecreseLevel(data);
    EXPECT_EQ(menu.targetLevel, 0);
    menu.IncreaseLevel(data);
    // The step up saves 1 at once, and the fallback of -1 rules out a missing key. The device's
    // level is checked only after the menu is deactivated, which is when the choice is applied.
    EXPECT_EQ(Engine::Preferences::GetInt(QualitySettingsMenu::settingLevelPref, -1), 1);
    object.SetActive(false);
    EXPECT_EQ(Engine::Device::QualityLevel(), 1);
}

TEST_F(FrameworkTest, WithBothTweenHooksEveryTweenPausedAtThePauseResumes)
{
    Initialize::TweenEngineInit::InitDefault();
    TweenEngineInit::InitDefault();
    float a = 0, b = 0;
    auto first = Engine::Tween::Float(0, 1, 10, [&a](float v) { a = v; });
    auto second = Engine::Tween::Float(0, 1, 10, [&b](float v) { b = v; });
    // This tween is paused by hand before the game's pause, so the hook that keeps a list does not
    // count it among those it paused.
    second.Pause();
    PauseManager::SetPause(true);
    EXPECT_EQ(Initialize::TweenEngineInit::PausedTweens().size(), 1u);  // only what it paused
    // A second pause without a resume pauses nothing new and leaves the held list.
    Initialize::TweenEngineInit::OnPause(true);
    EXPECT_EQ(Initialize::TweenEngineInit::PausedTweens().size(), 1u);
    PauseManager::SetPause(false);
    EXPECT_TRUE(first.IsPlaying());
    // The second tween plays again although it was never on the held list. With both hooks
    // installed, a pause made by hand does not outlast the game's resume.
    EXPECT_TRUE(second.IsPlaying());
}

}  // namespace
