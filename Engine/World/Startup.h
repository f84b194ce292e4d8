#pragma once
// Start-up hooks: functions that areas and the game register once, run by the application
// before the first scene loads and after it has loaded.

namespace Engine::Startup {

enum class When { BeforeSceneLoad, AfterSceneLoad };

void Register(When when, const char* name, void (*hook)());
// Runs every hook registered for `when`, each inside a guard, in the order of registration.
void Run(When when);

}  // namespace Engine::Startup

#define ENGINE_STARTUP_HOOK(Timing, Function)    \
    static const bool engineStartup_##Function = \
        (::Engine::Startup::Register(::Engine::Startup::When::Timing, #Function, &Function), true)
