#pragma once
// The shape of one jigsaw tab as a grid of opacities: as wide as the tab's breadth along the edge
// and as high as its depth, its base on the bottom row. A tab on one piece and the hole in its
// neighbour are cut from the same grid, so the two always fit.

#include <vector>

namespace Game {

struct PuzzleTab {
    int width = 0, height = 0;
    // Row by row from the bottom row; 0 is clear, 1 solid.
    std::vector<float> alpha;

    float At(int column, int row) const { return alpha[static_cast<std::size_t>(row) * width + column]; }

    // A round knob on a short neck, its edge smoothed over one pixel.
    static PuzzleTab Round(int width, int depth);
    // Turned a quarter: the result is `height` wide and `width` high, so a tab made for the top and
    // bottom edges serves the sides.
    PuzzleTab Rotate90() const;
};

}  // namespace Game
