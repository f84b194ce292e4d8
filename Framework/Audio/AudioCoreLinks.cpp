/*
 * Passes the audio core's questions and news to the localization manager, the scene loader and the
 * advert state. The two queries can be replaced by functions kept for the run, and while none is
 * set the framework's own answer is used. MuteSounds remembers the last state, so it can be read
 * later through SoundsMuted.
 */
#include "Framework/Audio/AudioCoreLinks.h"

#include <fmt/format.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"

namespace Qel::Audio {

namespace {
Engine::RunStatic<std::function<bool()>> loadingLevel;
Engine::RunStatic<std::function<Languages::Language()>> languageQuery;
Engine::RunStatic<std::function<void(bool)>> muteSink;
Engine::RunStatic<bool> soundsMuted{false};
}  // namespace

std::shared_ptr<Engine::AudioClip> AudioCoreLinks::GetSound(std::string_view name)
{
    // Asked on each call, so the same name can resolve differently once the storage exists. From
    // then on the manager alone answers, with no fallback from here to the shared clips.
    if (LocalizationManager::Storage()) return LocalizationManager::GetSound(name);
    return SharedSound(name);
}

std::shared_ptr<Engine::AudioClip> AudioCoreLinks::SharedSound(std::string_view name)
{
    // Only a plain name may become a path: nothing that climbs out of the sounds folder.
    bool plain = !name.empty() && name.find('/') == std::string_view::npos &&
                 name.find('\\') == std::string_view::npos && name != "." && name != "..";
    // "Knock" loads "Sounds/NonLanguage/Knock", while "a/b" is never loaded and ends in the same
    // error and null as a missing clip.
    auto clip =
        plain ? Engine::Resources::TryLoad<Engine::AudioClip>(fmt::format("Sounds/NonLanguage/{}", name)) : nullptr;
    if (!clip) Utility::QelDebugExtensions::Error(QelDebug::Localization, fmt::format("Sound {} not found", name));
    return clip;
}

void AudioCoreLinks::SetLanguageQuery(std::function<Languages::Language()> query)
{
    *languageQuery = std::move(query);
}

Languages::Language AudioCoreLinks::CurrentLanguage()
{
    return *languageQuery ? (*languageQuery)() : Languages::GetLanguage();
}

void AudioCoreLinks::SetLoadingLevelQuery(std::function<bool()> query)
{
    *loadingLevel = std::move(query);
}

bool AudioCoreLinks::IsLoadingLevel()
{
    return *loadingLevel ? (*loadingLevel)() : SceneLoaderBase::IsLoadingLevel();
}

void AudioCoreLinks::SetMuteSoundsSink(std::function<void(bool)> sink)
{
    *muteSink = std::move(sink);
}

void AudioCoreLinks::MuteSounds(bool muted)
{
    *soundsMuted = muted;
    // The state is stored before anyone is told, so a listener that reads SoundsMuted during the
    // call already gets the new value.
    ADS::Core::AdsInterop::SetMuteSounds(muted);
    if (*muteSink) (*muteSink)(muted);
}

bool AudioCoreLinks::SoundsMuted()
{
    return *soundsMuted;
}

void AudioCoreLinks::ScreenObscured()
{
    AudioControllerBase::OnScreenObscured();
}

void AudioCoreLinks::LoadProgressChanged(float progress)
{
    AudioControllerBase::OnLoadProgressChange(progress);
}

}  // namespace Qel::Audio
