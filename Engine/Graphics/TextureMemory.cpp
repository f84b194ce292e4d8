#include "Engine/Graphics/TextureMemory.h"

#include <algorithm>

namespace Engine::TextureMemory {
namespace {
// Textures are made and destroyed on the main thread only.
std::int64_t held = 0;
}  // namespace

void Add(std::int64_t bytes)
{
    held += bytes;
}

void Remove(std::int64_t bytes)
{
    held = std::max<std::int64_t>(0, held - bytes);
}

std::int64_t Bytes()
{
    return held;
}

void Reset()
{
    held = 0;
}

}  // namespace Engine::TextureMemory
