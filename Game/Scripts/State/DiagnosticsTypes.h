#pragma once
// The examinations a medical card can list, in the order of their fixed values.

#include <cstdint>

namespace Game {

enum class DiagnosticsTypes : std::int32_t {
    HEIGHT = 0,
    WEIGHT = 1,
    TEMPERATURE = 2,
    STETHOSCOPE = 3,
    HEARING = 4,
    VISION = 5,
    INJECTION = 6,
};

}  // namespace Game
