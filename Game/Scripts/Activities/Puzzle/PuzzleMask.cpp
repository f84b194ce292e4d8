#include "Game/Scripts/Activities/Puzzle/PuzzleMask.h"

namespace Game {

namespace {
// Walks the strip row by row and, within a row, column by column, taking the tab's pixels in order
// (step +1) or from the last one backwards (step -1), which turns the tab half round. A tab (+1)
// writes its opacity into the margin; a hole (-1) takes it out of the cell.
void FillMask(PuzzleMask& mask, int c0, int c1, int r0, int r1, const PuzzleTab& source, int step, int mode)
{
    int last = static_cast<int>(source.alpha.size()) - 1;
    int index = step > 0 ? 0 : last;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c, index += step) {
            if (index < 0 || index > last) continue;
            if (c < 0 || c >= mask.width || r < 0 || r >= mask.height) continue;
            float a = source.alpha[static_cast<std::size_t>(index)];
            float& value = mask.values[static_cast<std::size_t>(r) * mask.width + c];
            value = mode > 0 ? a : value * (1 - a);
        }
}
}  // namespace

PuzzleMask PuzzleMask::Build(PuzzleEdges edges, const PuzzleTab& tab, const PuzzleTab& side)
{
    PuzzleMask mask;
    mask.edges = edges;
    int depth = tab.height, breadth = tab.width;
    if (edges.top > 0) mask.topMargin = depth;
    if (edges.bottom > 0) mask.bottomMargin = depth;
    if (edges.left > 0) mask.leftMargin = depth;
    if (edges.right > 0) mask.rightMargin = depth;
    mask.width = cell + mask.leftMargin + mask.rightMargin;
    mask.height = cell + mask.topMargin + mask.bottomMargin;
    mask.values.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.f);

    int cellBottom = mask.height - mask.topMargin - cell;
    for (int r = cellBottom; r < cellBottom + cell; ++r)
        for (int c = mask.leftMargin; c < mask.leftMargin + cell; ++c)
            mask.values[static_cast<std::size_t>(r) * mask.width + c] = 1;

    int along = (cell - breadth) / 2;
    int columns = mask.leftMargin + along;
    int rows = mask.height + along - mask.topMargin - cell;
    if (edges.top != 0)
        FillMask(mask, columns, columns + breadth, mask.height - depth, mask.height, tab, edges.top, edges.top);
    if (edges.bottom != 0) FillMask(mask, columns, columns + breadth, 0, depth, tab, -edges.bottom, edges.bottom);
    if (edges.left != 0) FillMask(mask, 0, depth, rows, rows + breadth, side, edges.left, edges.left);
    if (edges.right != 0)
        FillMask(mask, mask.width - depth, mask.width, rows, rows + breadth, side, -edges.right, edges.right);
    return mask;
}

}  // namespace Game
