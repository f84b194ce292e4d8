/*
 * Keeps the dialogue in step with the game's pause state. Escape, a blocker tap and the
 * application's own pause do not move the panel themselves: they change PauseManager, whose
 * OnPause event then shows or hides it. Enabling the component subscribes its handlers and
 * disabling removes them. Each ShowPannel call also sets whether the screen may sleep.
 */
#include "Framework/UI/PausePanel.h"

#include "Engine/Device/Device.h"
#include "Engine/Input/Key.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Application/ApplicationEventAgent.h"
#include "Framework/Application/KeyListener.h"
#include "Framework/Application/PauseManager.h"

namespace Qel {

void PausePanel::Reflect(Engine::Schema<PausePanel>& s)
{
    s.Field("show_on_esc", &Self::show_on_esc).Field("ignore_application_pause", &Self::ignore_application_pause);
}

// The dialogue closes itself when it starts; a game paused before that keeps its panel open.
void PausePanel::Start()
{
    ShowPannel(PauseManager::IsPaused(), false);
}

void PausePanel::OnEnable()
{
    DialoguePanel::OnEnable();
    // A pause that began while this component was disabled was not heard, so the current state is
    // read here.
    ShowPannel(PauseManager::IsPaused(), false);
    PauseManager::OnPause += {this, &Self::OnPause};
    ApplicationEventAgent::OnPause({this, &Self::OnApplicationPause});
    if (show_on_esc) KeyListener::AddKey(Engine::Key::Escape, {this, &Self::OnKey});
}

void PausePanel::OnDisable()
{
    PauseManager::OnPause -= {this, &Self::OnPause};
    ApplicationEventAgent::RemovePause({this, &Self::OnApplicationPause});
    // Removed whatever show_on_esc says now, as the flag may have changed since OnEnable.
    KeyListener::RemoveListener({this, &Self::OnKey});
    DialoguePanel::OnDisable();
    // Comes after unsubscribing, so this resume does not call back into the panel's own OnPause;
    // the sleep setting is therefore put back explicitly below.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    KeepScreenAwake(false);
}

void PausePanel::OnPause(bool paused)
{
    // Holds for resuming as well as pausing: the panel stays as it is while the advert is up.
    if (ADS::Core::AdsInterop::IsFullscreenAdVisible()) return;
    ShowPannel(paused, true);
}

void PausePanel::OnKey(Engine::Key key)
{
    if (key == Engine::Key::Escape) PauseManager::TogglePause();
}

void PausePanel::OnApplicationPause(bool paused)
{
    // Coming back to the foreground does not resume the game; that is left to the player.
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick()
{
    PauseManager::SetPause(false);
}

void PausePanel::ShowPannel(bool param, bool use_tween)
{
    DialoguePanel::ShowPannel(param, use_tween);
    KeepScreenAwake(param);
}

void PausePanel::KeepScreenAwake(bool awake)
{
    // Read once, before the panel first changes the setting. A later read could pick up the
    // panel's own Never and take it for the game's choice.
    if (defaultSleepTimeout == sleepNotRead) defaultSleepTimeout = static_cast<int>(Engine::Device::ScreenSleep());
    // A game that never lets the screen sleep keeps it so whatever the panel does.
    if (defaultSleepTimeout == static_cast<int>(Engine::SleepTimeout::Never)) return;
    Engine::Device::SetScreenSleep(awake ? Engine::SleepTimeout::Never
                                         : static_cast<Engine::SleepTimeout>(defaultSleepTimeout));
}

ENGINE_REGISTER_COMPONENT(PausePanel);

}  // namespace Qel
