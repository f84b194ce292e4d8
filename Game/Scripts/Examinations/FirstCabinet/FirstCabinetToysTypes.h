#pragma once
// The four toys that calm the patient in the first cabinet; every shelf button and every toy in
// play belongs to one.

#include <cstdint>

namespace Game {

enum class FirstCabinetToysTypes : std::int32_t {
    SHARMANKA = 0,  // the barrel organ
    BEANBAG = 1,
    CANDIE = 2,  // the lollipop
    MOUSE = 3,   // the rubber duck
};

}  // namespace Game
