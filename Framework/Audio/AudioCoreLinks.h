#pragma once
// Where the audio core meets the services built beside it: the localization manager that turns a
// sound name into a clip, and the scene loader whose transitions close and open the play gate.
// Until the localization manager has a storage, names resolve to the shared clips
// "Sounds/NonLanguage/<name>" only. The audio core follows the loader's moments itself once it has
// started; the raisers here are those moments for whoever stands in for the loader. The advert
// state is told of the main mute directly.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Framework/Startup/Language.h"

namespace Engine {
class AudioClip;
}

namespace Qel::Audio {

class AudioCoreLinks {
public:
    // The clip of a sound name in the current language (the localization manager's voices, then
    // the shared clips); null, after the lookup's own error, when there is none.
    static std::shared_ptr<Engine::AudioClip> GetSound(std::string_view name);

    // The current language; by default the framework's current language.
    static void SetLanguageQuery(std::function<Languages::Language()> query);
    static Languages::Language CurrentLanguage();

    // Whether a scene transition is running: the scene loader's answer unless a query is set.
    static void SetLoadingLevelQuery(std::function<bool()> query);
    static bool IsLoadingLevel();

    // Tells the advert state, and an extra listener, the main volume's "sounds muted" state.
    static void SetMuteSoundsSink(std::function<void(bool)> sink);
    static void MuteSounds(bool muted);
    // The last state told, for whoever connects after the audio core has started.
    static bool SoundsMuted();

    // The scene loader's moments, raised by it: the screen is fully covered, and the load progress.
    static void ScreenObscured();
    static void LoadProgressChanged(float progress);

    // The shared clip of that name; null, with an error of the Localization category, when missing.
    static std::shared_ptr<Engine::AudioClip> SharedSound(std::string_view name);
};

}  // namespace Qel::Audio
