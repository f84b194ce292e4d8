/*
 * Merges pause requests from the game and from the application into one state. SetPause and
 * OnApplicationPause both end in Apply, which changes time scale and audio, starts the guard
 * routine and then raises OnPause; they differ in that SetPause also moves the lock that
 * OnApplicationPause obeys.
 */
#include "Framework/Application/PauseManager.h"

#include "Engine/Audio/AudioEngine.h"
#include "Engine/World/Routine.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Engine/World/Time.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Application/ApplicationEventAgent.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/StartupHooks.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {
namespace {
Engine::RunStatic<bool> pauseState{false};
Engine::RunStatic<bool> allowAppPause{true};
Engine::RunStatic<Engine::RoutineHandle> guard;

// Anything that raises the time scale while paused (a script, a tween's set-up) is overruled
// once a frame, after the physics and the updates.
Engine::Routine HoldTimeScale()
{
    while (*pauseState) {
        Engine::Time::SetTimeScale(0);
        co_await Engine::NextFrame();
    }
}

void Apply(bool pause)
{
    // A repeated request changes nothing and raises no event.
    if (pause == *pauseState) return;
    pauseState = pause;
    // Resuming sets the scale to 1, whatever it was before the pause.
    Engine::Time::SetTimeScale(pause ? 0.f : 1.f);
    Engine::AudioEngine::SetPaused(pause);
    if (pause) {
        // After a resume and a new pause within one frame the old routine would find the state
        // true again and run beside the new one.
        RoutineHost::Stop(*guard);
        guard = RoutineHost::Start(HoldTimeScale());
    }
    PauseManager::OnPause.Invoke(pause);
}

void PauseManagerStartup()
{
    try {
        PauseManager::StaticStartup();
    } catch (const StartupHooks::SkipStartupHook&) {
        // the project switched the framework's start-up off
    }
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, PauseManagerStartup);
}  // namespace

void PauseManager::SetPause(bool pause)
{
    // Pausing with the lock open (true, true) closes it; a second pause (true, false) leaves it;
    // resuming (false, false) opens it again.
    if (pause == *allowAppPause) {
        allowAppPause = !pause;
        Utility::QelDebugExtensions::Log(QelDebug::SceneLoader,
                                         std::string("App pause ") + (pause ? "locked" : "unlocked"));
    }
    Apply(pause);
}

bool PauseManager::IsPaused()
{
    return *pauseState;
}

bool PauseManager::AppPauseAllowed()
{
    return *allowAppPause;
}

void PauseManager::OnApplicationPause(bool paused)
{
    if (!*allowAppPause || ADS::Core::AdsInterop::IsFullscreenAdVisible()) return;
    Utility::QelDebugExtensions::Log(QelDebug::SceneLoader,
                                     std::string("Application pause ") + (paused ? "true" : "false"));
    Apply(paused);
}

void PauseManager::StaticStartup()
{
    // Stands before the subscription, so a SkipStartupHook thrown here leaves the application's
    // notifications unconnected.
    StartupHooks::Done("PauseManager");
    ApplicationEventAgent::OnPause(&PauseManager::OnApplicationPause);
}

}  // namespace Qel
