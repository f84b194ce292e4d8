#pragma once
// A one-call sound lookup kept for older callers: the clip of a name in the current language.

#include <memory>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace Qel::Audio {

class LanguageAudio {
public:
    // `multilanguage` is not looked at: the manager searches the language's clips, then the shared ones.
    static std::shared_ptr<Engine::AudioClip> GetSoundByName(std::string_view name, bool multilanguage);
};

}  // namespace Qel::Audio
