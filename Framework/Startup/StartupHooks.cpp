#include "Framework/Startup/StartupHooks.h"

#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Framework/Startup/QelSettings.h"

namespace Qel {
namespace {
Engine::RunStatic<bool> enabled{true};

// Reads the settings before the first scene, so that every hook that runs after it has loaded
// meets the switch already set.
void LoadProjectSettings()
{
    QelSettings::Settings();
}
ENGINE_STARTUP_HOOK(BeforeSceneLoad, LoadProjectSettings);
}  // namespace

void StartupHooks::Done(const char*)
{
    if (!*enabled) throw SkipStartupHook();
}

bool StartupHooks::Enabled()
{
    return *enabled;
}

void StartupHooks::SetEnabled(bool on)
{
    enabled = on;
}

}  // namespace Qel
