/*
 * Tracks the free space of a page as a list of rectangles, which starts as one covering the whole
 * page. Insert picks the best-fitting free rectangle, then SplitFreeAround cuts the placed area
 * out of the list and PruneContained drops the redundant pieces. Free rectangles may overlap each
 * other but not a placed one, and this is what keeps placements apart, as the placed rectangles
 * themselves are not stored.
 */
#include "Tools/Bake/RectPacker.h"

#include <algorithm>
#include <climits>

namespace Bake {

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one at x 0
// with width 10 leaves x 10 free.
bool Overlaps(const PackedRect& a, const PackedRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const PackedRect& outer, const PackedRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

RectPacker::RectPacker(int width, int height) : width(width), height(height)
{
    freeRects.push_back({0, 0, width, height});
}

std::optional<PackedRect> RectPacker::Insert(int w, int h)
{
    if (w <= 0 || h <= 0 || w > width || h > height) return std::nullopt;
    int bestShort = INT_MAX;
    int bestLong = INT_MAX;
    std::optional<PackedRect> best;
    for (const PackedRect& free : freeRects) {
        if (free.w < w || free.h < h) continue;
        const int leftoverW = free.w - w;
        const int leftoverH = free.h - h;
        // For a 10 by 4 request, a 12 by 10 space leaves 2 and 6, and a 16 by 5 space leaves 6 and
        // 1; the second wins with a short side of 1. Full ties go to the earlier entry.
        const int shortSide = std::min(leftoverW, leftoverH);
        const int longSide = std::max(leftoverW, leftoverH);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            best = PackedRect{free.x, free.y, w, h};
        }
    }
    if (!best) return std::nullopt;
    SplitFreeAround(*best);
    PruneContained();
    usedWidth = std::max(usedWidth, best->x + best->w);
    usedHeight = std::max(usedHeight, best->y + best->h);
    return best;
}

void RectPacker::SplitFreeAround(const PackedRect& placed)
{
    std::vector<PackedRect> next;
    next.reserve(freeRects.size() + 4);
    // Free rectangles overlap, so each one the placement touches must be cut, not just the one
    // Insert chose.
    for (const PackedRect& free : freeRects) {
        if (!Overlaps(free, placed)) {
            next.push_back(free);
            continue;
        }
        // The parts of the free rectangle left, right, above and below the placed one; they
        // overlap each other, which is what keeps every maximal free rectangle available.
        if (placed.x > free.x) next.push_back({free.x, free.y, placed.x - free.x, free.h});
        // Placing 30 by 20 at the corner of an empty 100 by 100 page leaves 70 by 100 at x 30 and
        // 100 by 80 at y 20.
        if (placed.x + placed.w < free.x + free.w)
            next.push_back({placed.x + placed.w, free.y, free.x + free.w - placed.x - placed.w, free.h});
        if (placed.y > free.y) next.push_back({free.x, free.y, free.w, placed.y - free.y});
        if (placed.y + placed.h < free.y + free.h)
            next.push_back({free.x, placed.y + placed.h, free.w, free.y + free.h - placed.y - placed.h});
    }
    freeRects = std::move(next);
}

void RectPacker::PruneContained()
{
    std::vector<bool> gone(freeRects.size(), false);
    for (std::size_t i = 0; i < freeRects.size(); ++i) {
        if (gone[i]) continue;
        for (std::size_t j = 0; j < freeRects.size(); ++j) {
            // Equal rectangles contain each other; skipping those already gone lets one of them
            // survive.
            if (i == j || gone[j]) continue;
            if (Contains(freeRects[j], freeRects[i])) {
                gone[i] = true;
                break;
            }
        }
    }
    std::vector<PackedRect> kept;
    kept.reserve(freeRects.size());
    for (std::size_t i = 0; i < freeRects.size(); ++i)
        if (!gone[i]) kept.push_back(freeRects[i]);
    freeRects = std::move(kept);
}

}  // namespace Bake
