#pragma once
// The named sorting layers, back to front. Renderers name their layer; drawing uses its index.
// The game may set its own list at start-up; an unknown name is reported once and drawn in the
// first layer. The layer "Overlay" and those after it are drawn after the interface, for world
// pictures that must show above every canvas, such as the hint finger.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::SortingLayers {

inline constexpr const char* overlayLayer = "Overlay";

void Set(std::vector<std::string> namesBackToFront);
const std::vector<std::string>& Names();
int IndexOf(std::string_view name);
// The index of the overlay layer: renderers on it or after it are drawn over the interface. Past
// the end of the list when the list has no overlay layer.
int OverlayIndex();

}  // namespace Engine::SortingLayers
