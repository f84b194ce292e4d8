#pragma once
// Cuts one jigsaw piece out of a picture: the piece's own picture (the picture's pixels under its
// mask, with a thin ink rim along its edge) and its white silhouette, and the pivot that puts the
// piece's cell corner where it belongs.
//
// Every picture pixel is looked up in one mask grid for the whole picture, the same for all pieces,
// so where a tab meets its hole the two opacities add up to one: placed pieces cover the picture
// without a gap or an overlap.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Image.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleMask.h"

namespace Game {

struct PuzzleCut {
    // The ink rim round a piece, in mask pixels.
    static constexpr int rimWidth = 2;

    Engine::Image picture;
    Engine::Image silhouette;
    // The block cut, in picture pixels: its lower left corner from the picture's lower left.
    int x = 0, y = 0;
    // The cell's upper left corner as a fraction of the block, from its lower left.
    Engine::Vec2 pivot;

    // `picture` rows from the top, as images are; `column` and `row` from the upper left cell.
    static PuzzleCut Cut(const Engine::Image& picture, int columns, int rows, int column, int row,
                         const PuzzleMask& mask);
    // Every piece of the grid, row by row from the upper left, `masks` in that order: cut side by
    // side on a few threads, each piece as Cut makes it.
    static std::vector<PuzzleCut> CutAll(const Engine::Image& picture, int columns, int rows,
                                         const std::vector<PuzzleMask>& masks);
};

}  // namespace Game
