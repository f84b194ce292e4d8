#pragma once
// One frame's drawing for one camera, in world units: sprites, sliced sprites, quads, lines and
// the sprite masks, each with a sorting layer and an order. The renderer sorts the list (layer,
// order, then farther depth first, then the order of adding) and draws runs that share a texture
// with one call. The list holds textures by pointer: draw it before they go.

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Affine.h"

namespace Engine {

class Texture;
struct Sprite;

// Drawn in this order: lower layer, then lower order, then larger depth, then earlier added.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// How a sprite is drawn. A grey amount between 0 and 1 blends in the texture's grey copy.
struct SpriteStyle {
    SortKey key;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    float greyAmount = 0;
    // Sliced: corners keep their size and the middle stretches to `size` (world units).
    bool sliced = false;
    Vec2 size;
    MaskInteraction mask = MaskInteraction::None;
};

// Which masked drawings a mask affects: all, or with `custom` those whose key lies after `back`
// and up to `front`.
struct MaskRange {
    bool custom = false;
    SortKey back, front;
};

// Laid out as SDL's vertex: position, premultiplied colour bytes, texture coordinates.
struct DrawVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

class DrawList {
public:
    void Clear();
    bool Empty() const { return items_.empty(); }
    std::size_t ItemCount() const { return items_.size(); }

    void AddSprite(const Sprite& sprite, const Affine& world, const SpriteStyle& style);
    // A textured quad, corners counter-clockwise from the bottom left; uv from the texture's top left.
    // A null texture fills with the colour.
    void AddQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color, SortKey key,
                 MaskInteraction mask = MaskInteraction::None);
    // Triangles in world units; vertex colours are straight and get premultiplied here.
    void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                      SortKey key, MaskInteraction mask = MaskInteraction::None);
    // A polyline of the given width; round caps and joins when `round`, else square-cut ends.
    void AddLine(std::span<const Vec2> points, float width, Color color, SortKey key, bool round = true);
    // A sprite mask: its shape (the sprite's alpha) is where masked drawings show.
    void AddMask(const Sprite& sprite, const Affine& world, MaskRange range = {});

    static bool Before(const SortKey& a, const SortKey& b);

    // Appends the textures the list draws, masks included, in the order they were added.
    void CollectTextures(std::vector<const Texture*>& out) const;

private:
    friend class Renderer;

    struct Item {
        SortKey key;
        const Texture* texture = nullptr;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::uint32_t sequence = 0;
        MaskInteraction mask{};
    };
    struct Mask {
        const Texture* texture = nullptr;
        std::uint32_t firstVertex = 0;  // four vertices
        MaskRange range;
    };

    void PushQuad(const Texture* texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1,
                  std::uint8_t (&rgba)[4], SortKey key, MaskInteraction mask);
    Item& Begin(const Texture* texture, SortKey key, MaskInteraction mask);

    std::vector<Item> items_;
    std::vector<Mask> masks_;
    std::vector<DrawVertex> vertices_;
    std::vector<DrawVertex> maskVertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
