#pragma once
// Draws each sprite of an SvgDocument alone, in its place in the document, into an image cropped
// to its ink bounds plus a clear border; works out its pivot and slice borders in those pixels.

#include <optional>
#include <string>
#include <vector>

#include "Tools/Bake/RenderedSprite.h"

namespace Bake {

class Diagnostics;
class SvgDocument;

class SvgRasterizer {
public:
    // Clear pixels kept round every sprite, so that filtering never pulls in a neighbour.
    static constexpr int Padding = 2;

    // Sprites wider or taller than `maxSide` pixels are errors. `baseDirectory` resolves
    // relative links such as embedded images. Returns nothing when any sprite failed.
    static std::optional<std::vector<RenderedSprite>> Render(const SvgDocument& document,
                                                             const std::string& baseDirectory, int maxSide,
                                                             Diagnostics& diagnostics);
};

}  // namespace Bake
