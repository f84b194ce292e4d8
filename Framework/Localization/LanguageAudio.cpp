/*
 * Forwards the name to LocalizationManager::GetSound, so both values of the flag give the same
 * clip.
 */
#include "Framework/Localization/LanguageAudio.h"

#include "Framework/Localization/LocalizationManager.h"

namespace Qel::Audio {

std::shared_ptr<Engine::AudioClip> LanguageAudio::GetSoundByName(std::string_view name, bool)
{
    return LocalizationManager::GetSound(name);
}

}  // namespace Qel::Audio
