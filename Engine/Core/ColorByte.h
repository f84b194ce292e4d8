#pragma once
// Colour components as the bytes that images, textures and the renderer take.

#include <cmath>
#include <cstdint>

namespace Engine {

// A component from 0 to 1 as a byte, rounded to the nearest; out of range is held at the ends.
inline std::uint8_t ColorByte(float component)
{
    float held = component < 0 ? 0.f : component > 1 ? 1.f : component;
    return static_cast<std::uint8_t>(std::lround(held * 255.f));
}

}  // namespace Engine
