#pragma once
// What the renderer's textures hold in video memory, counted as they are made and destroyed, so
// that a run can tell how much it keeps at once (the playtest's texture figure).

#include <cstdint>

namespace Engine::TextureMemory {

void Add(std::int64_t bytes);
void Remove(std::int64_t bytes);
// The bytes held now by textures of the current renderer.
std::int64_t Bytes();
// The renderer went, and every texture with it.
void Reset();

}  // namespace Engine::TextureMemory
