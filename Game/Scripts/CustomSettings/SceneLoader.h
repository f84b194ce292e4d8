#pragma once
// The game's door to the framework's scene loader: every scene change of the game names its target
// by a member of Scenes, and scene changes are reported as pairs of members.
//
//     SceneLoader::SwitchToScene(Scenes::Reception);
//     ListenWhileEnabled(SceneLoader::OnSceneLoaded(), &Self::OnSceneChanged);

#include <optional>

#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/World/Event.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

class SceneLoader : public Qel::SceneLoaderBase {
public:
    using SceneLoaderBase::SwitchToScene;

    // A negative duration is the settings' one. While a transition runs the request is refused (the
    // framework logs it) and the running transition comes back. A load mode given is not used.
    static Qel::TransitionHandle SwitchToScene(Scenes target, float fadeDuration = -1);
    static Qel::TransitionHandle SwitchToScene(Scenes target, float fadeDuration, Engine::LoadSceneMode mode);
    // `None` as the method makes the fade duration 0; for a cut with no fade at all, also set the
    // returned transition's fade-in and fade-out durations to 0.
    static Qel::TransitionHandle SwitchToScene(Scenes target, Qel::TransitionMethod method, float fadeDuration = -1,
                                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

    // A scene's own timed way out: after a line, a delay or a motion. The child may have left
    // meanwhile (the home button, the back key); that way out stands, and this one, which the
    // loader would refuse with an error, is not asked for: the handle is then empty.
    static Qel::TransitionHandle LeaveTo(Scenes target, float fadeDuration = -1);

    // The member named like the active scene; None when the active scene is no member.
    static Scenes GetCurrentScene();

    // Raised with the previous and the new active scene each time the active scene changes. Taking
    // the event attaches the facade to the engine's notification; a change heard while nobody
    // listens detaches it again, so an unwatched facade costs nothing.
    static Engine::Event<Scenes, Scenes>& OnSceneLoaded();
    // Whether the facade listens to the engine's notification now.
    static bool IsListeningToEngine();

    // A covered pause without a scene change; with `showAds`, an interstitial that is ready shows
    // while the screen is dark.
    static Qel::TransitionHandle SimulateTransition(Qel::Action onScreenObscured, bool showAds,
                                                    float overrideDuration = -1);
    using SceneLoaderBase::SimulateTransition;

    // Until the end of the scene: the banner at `position`, and, when `visible` has a value, forced
    // shown or hidden whatever the scene's rules say.
    static void OverrideBannerSettings(std::optional<bool> visible, Engine::BannerPosition position);
};

}  // namespace Game
