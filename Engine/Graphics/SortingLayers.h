#pragma once
// The named sorting layers, back to front. Renderers name their layer; drawing uses its index.
// The game may set its own list at start-up; an unknown name is reported once and drawn in the
// first layer.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::SortingLayers {

void Set(std::vector<std::string> namesBackToFront);
const std::vector<std::string>& Names();
int IndexOf(std::string_view name);

}  // namespace Engine::SortingLayers
