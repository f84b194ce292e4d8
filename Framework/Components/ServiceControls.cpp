/*
 * Connects menu controls and start-up hooks to shared services: the pause manager, the device's
 * quality level, the tweens and the sound groups. The quality menu shows and saves a level through
 * SetLevel but hands it to the device only when disabled. Two start-up hooks subscribe separate
 * tween handlers to the pause event; each keeps its own list of the tweens to play again on
 * resume.
 */
#include <algorithm>

#include "Engine/Animation/Tweens.h"
#include "Engine/Device/Device.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Framework/Application/PauseManager.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Components/AudioCoreBridge.h"
#include "Framework/Components/PauseButtons.h"
#include "Framework/Components/QualitySettingsMenu.h"
#include "Framework/Components/TweenEngineInit.h"
#include "Framework/Controls/PointerClickHandler.h"
#include "Framework/Startup/StartupHooks.h"

namespace Qel {

void PauseButton::OnButtonClick()
{
    PauseManager::SetPause(pause);
}

void PauseToggleButton::OnButtonClick()
{
    PauseManager::TogglePause();
}

ENGINE_REGISTER_COMPONENT(PauseButton);
ENGINE_REGISTER_COMPONENT(PauseToggleButton);

void QualitySettingsMenu::Reflect(Engine::Schema<QualitySettingsMenu>& s)
{
    s.Field("levelName", &Self::levelName)
        .Field("fillProgress", &Self::fillProgress)
        .Field("increaseLevel", &Self::increaseLevel)
        .Field("decreaseLevel", &Self::decreaseLevel);
}

void QualitySettingsMenu::Awake()
{
    int current = Engine::Device::QualityLevel();
    // The current level is the default, so nothing changes when no level was saved. This has to
    // come before OnEnable, which writes the device's level back to the preferences and would
    // otherwise replace the saved choice.
    int saved = Engine::Preferences::GetInt(settingLevelPref, current);
    if (saved != current) Engine::Device::SetQualityLevel(saved);
    // Despite its name this is the highest level index, not the number of levels: six names give
    // 5.
    levelCount = static_cast<int>(Engine::Device::QualityNames().size()) - 1;
    if (increaseLevel) increaseLevel->OnClick({this, &Self::IncreaseLevel});
    if (decreaseLevel) decreaseLevel->OnClick({this, &Self::DecreseLevel});
}

void QualitySettingsMenu::OnEnable()
{
    SetLevel(Engine::Device::QualityLevel());
}

void QualitySettingsMenu::OnDisable()
{
    // Steps through the levels only move the target, so the device switches once, on closing,
    // however many arrows were pressed.
    Engine::Device::SetQualityLevel(targetLevel);
}

void QualitySettingsMenu::SetLevel(int level)
{
    targetLevel = level;
    // With a single level the bar is simply full.
    float fill = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1.f;
    // The right anchor sets the bar's width as a share of its parent: level 2 with a highest index
    // of 5 gives 0.4.
    if (fillProgress) fillProgress->anchorMax = {fill, 1};
    if (levelName) levelName->text = GetLevelName(level);
    Engine::Preferences::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(Engine::PointerEventData&)
{
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(Engine::PointerEventData&)
{
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const
{
    const auto& names = Engine::Device::QualityNames();
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)]
                                                                : std::string();
}

ENGINE_REGISTER_COMPONENT(QualitySettingsMenu);

namespace {
Engine::RunStatic<std::vector<Engine::Tween>> corePaused;
Engine::RunStatic<std::vector<Engine::Tween>> gamePaused;

void ResumeHeld(std::vector<Engine::Tween>& held)
{
    for (auto& t : held) t.Play();
    // Emptying the list makes a second resume without a pause in between do nothing.
    held.clear();
}

// A hook that the project's start-up switch ends is no failure.
template <void (*Init)()>
void Skippable()
{
    try {
        Init();
    } catch (const StartupHooks::SkipStartupHook&) {
    }
}
void CoreTweenInit()
{
    Skippable<&Initialize::TweenEngineInit::InitDefault>();
}
void GameTweenInit()
{
    Skippable<&TweenEngineInit::InitDefault>();
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, CoreTweenInit);
ENGINE_STARTUP_HOOK(AfterSceneLoad, GameTweenInit);
}  // namespace

void Initialize::TweenEngineInit::InitDefault()
{
    // Comes first because the skip exception ends the hook here, before the pause handler is
    // subscribed.
    StartupHooks::Done("Qel.Initialize.TweenEngineInit");
    PauseManager::OnPause += &Initialize::TweenEngineInit::OnPause;
}

void Initialize::TweenEngineInit::OnPause(bool paused)
{
    if (!paused) {
        ResumeHeld(*corePaused);
        return;
    }
    // The snapshot must be taken before PauseAll, or tweens already paused could not be told from
    // those stopped here. With A paused and B running, only B is held, and A stays paused on
    // resume.
    auto before = Engine::Tweens::PausedTweens();
    // When nothing was running, the held list is left as it is, so a repeated pause does not lose
    // the tweens stopped by the first one.
    if (Engine::Tweens::PauseAll() == 0) return;
    corePaused->clear();
    for (auto& t : Engine::Tweens::PausedTweens())
        if (std::find(before.begin(), before.end(), t) == before.end()) corePaused->push_back(t);
}

const std::vector<Engine::Tween>& Initialize::TweenEngineInit::PausedTweens()
{
    return *corePaused;
}

void TweenEngineInit::InitDefault()
{
    StartupHooks::Done("Qel.TweenEngineInit");
    Engine::Tweens::SetCapacity(tweenCapacity, sequenceCapacity);
    PauseManager::OnPause += &TweenEngineInit::OnPause;
}

void TweenEngineInit::OnPause(bool paused)
{
    if (!paused) {
        ResumeHeld(*gamePaused);
        return;
    }
    Engine::Tweens::PauseAll();
    // Holds everything paused at this moment, including tweens stopped earlier by other code or by
    // the other handler. With A paused beforehand and B running, both are held and both play on
    // resume.
    gamePaused = Engine::Tweens::PausedTweens();
}

const std::vector<Engine::Tween>& TweenEngineInit::PausedTweens()
{
    return *gamePaused;
}

}  // namespace Qel

namespace Qel::Utility {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle)
{
    try {
        // Null entries are skipped. An exception ends the loop, leaving the remaining groups
        // untold.
        for (auto* group : Audio::AudioControllerBase::GetGroups())
            if (group) group->SetHandleTimeScale(handle);
    } catch (...) {
        // The bridge is best effort: without sound groups there is nothing to tell.
    }
}

}  // namespace Qel::Utility
