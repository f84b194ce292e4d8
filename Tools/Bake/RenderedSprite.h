#pragma once
// A sprite as drawn, cropped to its ink with a clear border, and everything the atlas index
// says about it apart from where it lands on a page.

#include <array>
#include <string>

#include "Tools/Bake/Image.h"

namespace Bake {

struct RenderedSprite {
    std::string name;
    std::string source;  // the SVG file it came from, for messages and the index
    Image image;
    double pivotX = 0;  // in image pixels from the top-left
    double pivotY = 0;
    double docX = 0;  // the same point in SVG px of the document
    double docY = 0;
    double pixelsPerUnit = 100;
    std::array<int, 4> border{};  // nine-slice left, top, right, bottom in image pixels
};

}  // namespace Bake
