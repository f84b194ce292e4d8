#pragma once
// The game's pause: a paused game runs at time scale 0 with the audio output paused, and every
// interested part hears the change. It follows the application going to the background, unless
// the game paused itself (which locks those notifications out until it resumes) or a full-screen
// advert is on screen.

#include "Framework/Events/SafeEvent.h"

namespace Qel {

class PauseManager {
public:
    static inline SafeEvent<void(bool)> OnPause;

    // The game pauses or resumes itself.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused();
    // Whether the application's pause notifications may change the state now.
    static bool AppPauseAllowed();

    // The start-up hook (after the first scene's objects exist): follows the application's pause.
    static void StaticStartup();
    // What the application's pause notification does.
    static void OnApplicationPause(bool paused);
};

}  // namespace Qel
