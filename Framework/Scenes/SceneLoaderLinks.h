#pragma once
// What the scene loader needs from the areas around it: the service fade and its loading
// interface, the no-connection warning and the toast message, the input event system, the advert
// state, the analytics screen log and the current language. Each run starts with every entry
// wired to its area (ServiceFade, WarningPanel, ServiceMessage, AdsInterop, AnalyticsManager,
// Languages); a test may put in its own, for instance a cover that takes real time, and an entry
// set empty acts as the area's absence would: the screen is taken as covered at once, nothing is
// shown, no advert is visible.

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Vector.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Scenes/FadeType.h"

namespace Qel {

struct SceneLoaderLinks {
    // Fades the cover to `target` over `duration`, then calls `done` (at once for 0).
    std::function<void(FadeType kind, float target, float duration, Action done, bool loadingInterface,
                       Engine::Color colour)>
        fade;
    std::function<void(float alpha)> setFadeAlpha;
    std::function<void(bool visible)> showLoadingInterface;
    std::function<void()> showNoConnection;
    // Shows or replaces the toast's text; an empty optional hides it at once.
    std::function<void(std::optional<std::string> text)> message;
    std::function<void()> ensureEventSystem;
    std::function<bool()> fullscreenAdVisible;
    std::function<bool()> childrenAudience;
    // Adds (true) or removes (false) a listener of the full-screen advert's visibility.
    std::function<void(const Delegate<void(bool)>& listener, bool add)> listenAdVisibility;
    std::function<void(const std::string& screen)> logScreen;
    std::function<bool()> languageIsRussian;

    // The links of this run; they return to the wired ones when the run ends.
    static SceneLoaderLinks& Current();
};

}  // namespace Qel
