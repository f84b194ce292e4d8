#pragma once
// The settings of one sound group; the settings list them and the index is the group's id.
// Music-like groups follow the music volume and switch; solo groups play one sound at a time.

#include <string>

namespace Qel {

struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1.0f;

    // "FX", "VOICE", "MUSIC", or "Id " and the number for the groups beyond them.
    static std::string GetDefaultNameGroup(int index);

    bool operator==(const AudioGroupSettings&) const = default;
};

}  // namespace Qel
