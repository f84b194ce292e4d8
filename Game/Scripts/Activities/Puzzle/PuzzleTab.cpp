#include "Game/Scripts/Activities/Puzzle/PuzzleTab.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// Parts of the tab's depth and breadth, chosen so the knob reads as round and the neck is narrow
// enough to hold the neighbour.
constexpr float knobRadiusOfDepth = 0.45f;
constexpr float neckHalfOfWidth = 0.17f;
}  // namespace

PuzzleTab PuzzleTab::Round(int width, int depth)
{
    PuzzleTab tab{width, depth, std::vector<float>(static_cast<std::size_t>(std::max(0, width * depth)), 0.f)};
    float radius = std::min(knobRadiusOfDepth * static_cast<float>(depth), 0.5f * static_cast<float>(width));
    float cx = 0.5f * static_cast<float>(width);
    float cy = static_cast<float>(depth) - radius - 0.5f;
    float neck = neckHalfOfWidth * static_cast<float>(width);
    for (int r = 0; r < depth; ++r)
        for (int c = 0; c < width; ++c) {
            // Signed distance to the union of the knob and the neck, at the pixel's centre.
            float x = static_cast<float>(c) + 0.5f, y = static_cast<float>(r) + 0.5f;
            float knob = std::hypot(x - cx, y - cy) - radius;
            float neckX = std::abs(x - cx) - neck;
            float neckY = y - cy;
            float inNeck = neckY <= 0 ? neckX : std::max(neckX, neckY);
            float distance = std::min(knob, inNeck);
            tab.alpha[static_cast<std::size_t>(r) * width + c] = std::clamp(0.5f - distance, 0.f, 1.f);
        }
    return tab;
}

PuzzleTab PuzzleTab::Rotate90() const
{
    PuzzleTab turned{height, width, std::vector<float>(alpha.size())};
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            turned.alpha[static_cast<std::size_t>(c) * turned.width + (height - 1 - r)] = At(c, r);
    return turned;
}

}  // namespace Game
