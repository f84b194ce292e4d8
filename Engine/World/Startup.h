#pragma once
// Start-up hooks: functions that areas and the game register once, run by the application
// before the first scene loads and after it has loaded.

#include <exception>

namespace Engine::Startup {

// Thrown by a hook that decides not to run (its service is switched off): Run ends that hook
// quietly, since being switched off is no failure.
class SkipHook : public std::exception {
public:
    const char* what() const noexcept override { return "start-up hook switched off"; }
};

enum class When { BeforeSceneLoad, AfterSceneLoad };

void Register(When when, const char* name, void (*hook)());
// Runs every hook registered for `when`, each inside a guard, in the order of registration.
// A hook that throws SkipHook ends without a word.
void Run(When when);

}  // namespace Engine::Startup

#define ENGINE_STARTUP_HOOK(Timing, Function)    \
    static const bool engineStartup_##Function = \
        (::Engine::Startup::Register(::Engine::Startup::When::Timing, #Function, &Function), true)
