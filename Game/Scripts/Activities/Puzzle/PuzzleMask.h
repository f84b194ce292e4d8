#pragma once
// The opacity of one jigsaw piece over its cell of the picture: the cell, grown by a tab's depth on
// each side where a tab sticks out, with the neighbours' tabs cut out as holes. Edges are +1 (a tab
// out), -1 (a hole in) or 0 (the picture's border).

#include <vector>

#include "Game/Scripts/Activities/Puzzle/PuzzleTab.h"

namespace Game {

struct PuzzleEdges {
    int top = 0, bottom = 0, left = 0, right = 0;
};

class PuzzleMask {
public:
    // One cell of the grid is this many mask pixels each way.
    static constexpr int cell = 264;

    // `tab` serves the top and bottom edges, `side` (the tab turned a quarter) the left and right.
    static PuzzleMask Build(PuzzleEdges edges, const PuzzleTab& tab, const PuzzleTab& side);

    PuzzleEdges edges;
    int width = cell, height = cell;
    // The margins round the cell, in mask pixels: a tab's depth where that side has a tab, else 0.
    int leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    // Row by row from the bottom row; 0 is clear, 1 solid.
    std::vector<float> values;

    float At(int column, int row) const { return values[static_cast<std::size_t>(row) * width + column]; }
};

}  // namespace Game
