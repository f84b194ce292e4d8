#pragma once
// Places rectangles on one page without overlap, by the maximal-rectangles method with the
// best-short-side rule: it keeps every largest free rectangle and puts each new one where it
// leaves the least awkward sliver.

#include <optional>
#include <vector>

namespace Bake {

struct PackedRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class RectPacker {
public:
    RectPacker(int width, int height);

    // Where a w by h rectangle goes, or nothing when the page has no room for it.
    std::optional<PackedRect> Insert(int w, int h);
    // The smallest width and height that hold everything placed so far.
    int UsedWidth() const { return usedWidth; }
    int UsedHeight() const { return usedHeight; }

private:
    void SplitFreeAround(const PackedRect& placed);
    void PruneContained();

    int width;
    int height;
    int usedWidth = 0;
    int usedHeight = 0;
    std::vector<PackedRect> freeRects;
};

}  // namespace Bake
