#pragma once
// The game's one source of chance. It is seeded at start, so the same seed and the same input
// give the same run. The draws are computed here rather than by the standard distributions,
// whose results differ between library versions.

#include <cstdint>

#include "Engine/Core/Vector.h"

namespace Engine::Random {

void InitState(std::uint64_t seed);
// An integer from min to max - 1 (min when max <= min).
int Range(int min, int maxExclusive);
// A float from min to max, both included.
float Range(float min, float max);
// A float from 0 to 1, both included.
float Value();
Vec2 InsideUnitCircle();

}  // namespace Engine::Random
