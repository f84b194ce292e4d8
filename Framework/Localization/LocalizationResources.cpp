/*
 * Fills the two clip maps inherited from the storage with the .ogg files of the content folders:
 * the shared map once at construction, the language map again on each switch. An accepted switch
 * loads its clips first and calls SetReadyLanguage last, so listeners find the new clips in place.
 * A refused language leaves the clips as they were.
 */
#include "Framework/Localization/LocalizationResources.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "Engine/Audio/AudioClip.h"
#include "Engine/World/Resources.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Utils/EnumNames.h"

namespace Qel::Localization {

LocalizationResources::LocalizationResources()
{
    for (const auto& clip : LoadAllSounds(nonLanguageFolder)) LocalizationStorage::AddSound(clip, nonlanguageSounds);
}

void LocalizationResources::InitLanguage()
{
    InitLanguage(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Languages::Language requiredLang)
{
    // Asking for the loaded language again does nothing, so it raises no event either.
    if (requiredLang == loadedLang) return;
    if (!Languages::IsAvailable(requiredLang)) {
        Utility::QelDebugExtensions::Error(
            QelDebug::Localization, "Language are not available for project " + std::string(EnumName(requiredLang)));
        // Announces the language still in force without saving it. If none is loaded yet, nothing
        // is announced.
        SetReadyLanguage(loadedLang, false);
        return;
    }
    InitLanguageSounds(requiredLang);
}

void LocalizationResources::InitLanguageSounds(Languages::Language lang)
{
    // AddSound keeps the first clip of a name, so clips left from the old language would block the
    // new ones.
    languageSounds.clear();
    std::string name(EnumName(lang));
    auto clips = LoadAllSounds(std::string(multiLanguageFolder) + name + "/");
    Utility::QelDebugExtensions::Log(QelDebug::Localization, "Initialization resources for " + name);
    for (const auto& clip : clips) LocalizationStorage::AddSound(clip, languageSounds);
    SetReadyLanguage(lang, true);
}

std::vector<LocalizationStorage::Clip> LocalizationResources::LoadAllSounds(const std::string& folder)
{
    std::vector<Clip> clips;
    if (!Engine::Resources::IsSafePath(folder)) return clips;
    // Shared by all roots, so a path found in an earlier root hides the same path in later ones.
    std::set<std::string> seen;
    for (const auto& root : Engine::Resources::Roots()) {
        std::error_code error;
        std::filesystem::path base = root / folder;
        if (!std::filesystem::is_directory(base, error)) continue;
        std::vector<std::filesystem::path> files;
        for (auto it = std::filesystem::recursive_directory_iterator(base, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file(error) && it->path().extension() == ".ogg") files.push_back(it->path());
        // The same order on every machine.
        std::sort(files.begin(), files.end());
        // The order also decides which clip stays when two have the same name, since AddSound
        // drops the second.
        for (const auto& file : files) {
            // The path is taken relative to the root and loses its extension:
            // "Sounds/NonLanguage/ui/click.ogg" under a root is loaded as
            // "Sounds/NonLanguage/ui/click".
            auto relative = std::filesystem::relative(file, root, error).replace_extension().generic_string();
            if (error || !seen.insert(relative).second) continue;
            if (auto clip = Engine::Resources::Load<Engine::AudioClip>(relative)) clips.push_back(clip);
        }
    }
    return clips;
}

}  // namespace Qel::Localization
