#pragma once
// The start-up switch. Every framework service starts itself from an engine start-up hook; a hook
// that honours the project settings' switch calls Done first, which ends it with SkipStartupHook
// when the switch is off. The switch reads on until the settings are first loaded, so a hook that
// runs before that always passes.

#include <exception>

#include "Engine/World/Startup.h"

namespace Qel {

class StartupHooks {
public:
    class SkipStartupHook : public Engine::Startup::SkipHook {
    public:
        const char* what() const noexcept override { return "by Qel Settings."; }
    };

    // `type` names the hook's class, for the reader of a trace; the switch alone decides.
    static void Done(const char* type);
    static bool Enabled();

private:
    friend class QelSettings;
    static void SetEnabled(bool enabled);
};

}  // namespace Qel
