#pragma once
// What the interface draws in one frame, back to front: textured triangles and text runs, each
// with the sorting order of its canvas and an optional clip rectangle from the masks above it.
// Positions are in canvas space (screen pixels, y up); the renderer turns the list into draw
// calls, setting the clip rectangle between runs.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Affine.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct UiVertex {
    Vec2 position;  // canvas space
    Color color;    // straight alpha
    Vec2 uv;        // from the texture's top left, 0 to 1
};

// A text laid out in a box: the box's own space has its origin at the top left, y down, in
// canvas units; `boxToCanvas` places it.
struct TextRun {
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    Color color;
    Vec2 boxSize;
    Affine boxToCanvas;
};

struct UiDrawItem {
    const Texture* texture = nullptr;  // null fills with the vertex colours
    std::uint32_t firstIndex = 0, indexCount = 0;
    int text = -1;  // a text run instead of triangles
    int clip = -1;  // index into Clips(), or none
    int sortingOrder = 0;
};

class InterfaceDrawList {
public:
    void Clear();
    // Set while a canvas or a mask is being walked; later items take them.
    void SetSortingOrder(int order) { order_ = order; }
    // A clip rectangle in screen pixels from the top left, or none.
    void SetClip(std::optional<Rect> screenRect);

    void AddTriangles(const Texture* texture, std::span<const UiVertex> vertices, std::span<const int> indices);
    // Corners counter-clockwise from the lower left; uv from the texture's top left.
    void AddQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color);
    void AddText(TextRun run);

    const std::vector<UiDrawItem>& Items() const { return items_; }
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }  // into Vertices()
    const std::vector<TextRun>& Texts() const { return texts_; }
    const std::vector<Rect>& Clips() const { return clips_; }

private:
    UiDrawItem& Begin(const Texture* texture);

    std::vector<UiDrawItem> items_;
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
    std::vector<TextRun> texts_;
    std::vector<Rect> clips_;
    int order_ = 0;
    int clip_ = -1;
};

}  // namespace Engine::UI
