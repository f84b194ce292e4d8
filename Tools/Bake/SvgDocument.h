#pragma once
// One SVG file read for baking: it checks the document (well-formed, ids unique, every
// referenced id present), finds which elements are sprites and reads the bake's data attributes
// on them. Rendering is left to SvgRasterizer.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Bake {

class Diagnostics;

struct DocumentPoint {
    double x = 0;
    double y = 0;
};

struct SpriteSource {
    std::string name;  // the element's id
    int line = 0;
    double scale = 1;                    // rendered pixels per SVG px
    std::optional<DocumentPoint> pivot;  // from data-pivot, in SVG px
    bool pivotFromMarker = false;        // a NAME.pivot element marks it
    std::array<double, 4> slice{};       // left, top, right, bottom in SVG px; all 0 when none
};

// The user-space rectangle that the document's coordinates live in.
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class SvgDocument {
public:
    // `groupScale` applies where neither the root nor the element sets data-scale. Problems go
    // to `diagnostics` under `fileName`; the result is empty when any was found.
    static std::optional<SvgDocument> Parse(const std::string& text, const std::string& fileName, double groupScale,
                                            Diagnostics& diagnostics);

    const std::string& FileName() const { return fileName; }
    const std::vector<SpriteSource>& Sprites() const { return sprites; }
    const ViewBox& Box() const { return viewBox; }
    // The document as given, which still holds the pivot markers.
    const std::string& Source() const { return source; }
    // The document without its pivot markers: what the sprites are measured in. Both documents
    // are given to the renderer with the view box moved to 0 0 (the rasterizer moves back).
    const std::string& DrawingSource() const { return drawingSource; }
    // The same drawing with `canvas`, a rectangle in document coordinates, moved to 0 0 and made
    // the whole viewport: a layer with opacity is drawn only within the viewport, so the sprites
    // are drawn from a canvas that holds them all.
    std::string DrawingSourceOn(const ViewBox& canvas) const;
    bool HasMarkers() const { return hasMarkers; }

private:
    std::string fileName;
    std::string source;
    std::string drawingSource;
    ViewBox viewBox;
    bool hasMarkers = false;
    std::vector<SpriteSource> sprites;
};

}  // namespace Bake
