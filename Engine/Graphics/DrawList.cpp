/*
 * Collects sprites, quads, triangles, lines and masks into shared vertex and index arrays for
 * drawing. Each shape opens an item with Begin, which notes where its vertices and indices start,
 * then appends the geometry and fills in the counts. Indices count from the item's own first
 * vertex, not from the start of the array. Colours are stored multiplied by alpha. Masks go to a
 * list of their own, without indices. Texture pointers are kept without ownership, so the textures
 * must outlive their use here.
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

namespace {
// Colour (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0, 128. Clamping first keeps each channel no
// greater than alpha, as premultiplied blending expects.
void Premultiplied(Color c, std::uint8_t (&out)[4])
{
    float a = Mathf::Clamp01(c.a);
    out[0] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.r) * a * 255.f));
    out[1] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.g) * a * 255.f));
    out[2] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.b) * a * 255.f));
    out[3] = static_cast<std::uint8_t>(std::lround(a * 255.f));
}

Vec2 Apply(const Affine& m, Vec2 p)
{
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

// Edges of a sprite's cells along one axis (positions and texture coordinates), for plain and
// sliced drawing alike.
struct Cuts {
    float pos[4];
    float tex[4];
    int count;  // 2 for plain, 4 for sliced
};
}  // namespace

void DrawList::Clear()
{
    items_.clear();
    masks_.clear();
    vertices_.clear();
    maskVertices_.clear();
    indices_.clear();
}

// Lower layers and orders come first, then greater depth. With equal keys neither is before the
// other, so ties need the items' sequence numbers to keep the order of adding.
bool DrawList::Before(const SortKey& a, const SortKey& b)
{
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
}

DrawList::Item& DrawList::Begin(const Texture* texture, SortKey key, MaskInteraction mask)
{
    Item item;
    item.key = key;
    item.texture = texture;
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = 0;
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = 0;
    item.sequence = static_cast<std::uint32_t>(items_.size());
    item.mask = mask;
    items_.push_back(item);
    return items_.back();
}

void DrawList::PushQuad(const Texture* texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1,
                        std::uint8_t (&rgba)[4], SortKey key, MaskInteraction mask)
{
    Item& item = Begin(texture, key, mask);
    // Corners must run bottom left, bottom right, top right, top left, because v grows downwards
    // on the page: corner 0 gets u0 with the lower edge v1.
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, rgba[0], rgba[1], rgba[2], rgba[3], us[i], vs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
    item.vertexCount = 4;
    item.indexCount = 6;
}

void DrawList::AddQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color, SortKey key,
                       MaskInteraction mask)
{
    std::uint8_t rgba[4];
    Premultiplied(color, rgba);
    if (rgba[3] == 0) return;
    PushQuad(texture, corners, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, rgba, key, mask);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                            SortKey key, MaskInteraction mask)
{
    if (vertices.empty() || indices.empty()) return;
    Item& item = Begin(texture, key, mask);
    for (DrawVertex v : vertices) {
        // These vertices arrive with plain alpha. Adding 127 rounds to the nearest: 201 at alpha
        // 200 gives 40327 / 255 = 158, where plain division would give 157.
        unsigned a = v.a;
        v.r = static_cast<std::uint8_t>((v.r * a + 127) / 255);
        v.g = static_cast<std::uint8_t>((v.g * a + 127) / 255);
        v.b = static_cast<std::uint8_t>((v.b * a + 127) / 255);
        vertices_.push_back(v);
    }
    // Copied as they are, so they must count from the first of the given vertices.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& world, const SpriteStyle& style)
{
    const Texture* texture = sprite.texture.get();
    if (!texture || texture->Width() == 0 || sprite.rect.width <= 0 || sprite.rect.height <= 0) return;
    auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    float ppu = sprite.pixelsPerUnit;
    const Rect& r = sprite.rect;

    // Along x from the left and along y from the bottom; v runs from the page's top.
    Cuts xs{}, ys{};
    Rect local = sprite.LocalBounds();
    if (style.sliced) {
        Vec2 pivot = sprite.NormalizedPivot();
        float x0 = -pivot.x * style.size.x, y0 = -pivot.y * style.size.y;
        float x1 = x0 + style.size.x, y1 = y0 + style.size.y;
        // Borders are in pixels and the size in world units. Left and right of 10 at 100 per unit
        // need 0.2; a width of 0.1 gives a fit of 0.5, so each shrinks to 0.05 and the middle
        // vanishes. The 1e-6 avoids dividing by zero when there is no border.
        float left = sprite.border[0], top = sprite.border[1], right = sprite.border[2], bottom = sprite.border[3];
        // Borders shrink together when the size is smaller than they are.
        float fitX = std::min(1.f, std::fabs(style.size.x) * ppu / std::max(left + right, 1e-6f));
        float fitY = std::min(1.f, std::fabs(style.size.y) * ppu / std::max(top + bottom, 1e-6f));
        // Four cuts give three columns: the outer two keep their border's width and the middle
        // stretches. Only positions shrink; the texture cuts keep the whole border.
        xs = {{x0, x0 + left * fitX / ppu, x1 - right * fitX / ppu, x1},
              {r.x / tw, (r.x + left) / tw, (r.x + r.width - right) / tw, (r.x + r.width) / tw},
              4};
        ys = {{y0, y0 + bottom * fitY / ppu, y1 - top * fitY / ppu, y1},
              {(r.y + r.height) / th, (r.y + r.height - bottom) / th, (r.y + top) / th, r.y / th},
              4};
    } else {
        xs = {{local.x, local.xMax()}, {r.x / tw, (r.x + r.width) / tw}, 2};
        ys = {{local.y, local.yMax()}, {(r.y + r.height) / th, r.y / th}, 2};
    }
    // Only the positions are negated, so the picture mirrors about the pivot: a span of 0 to 3
    // becomes 0 to -3.
    if (style.flipX)
        for (int i = 0; i < xs.count; ++i) xs.pos[i] = -xs.pos[i];
    if (style.flipY)
        for (int i = 0; i < ys.count; ++i) ys.pos[i] = -ys.pos[i];

    auto emit = [&](const Texture* tex, Color color) {
        std::uint8_t rgba[4];
        Premultiplied(color, rgba);
        if (rgba[3] == 0) return;
        Item& item = Begin(tex, style.key, style.mask);
        // A grid of cells sharing their corner vertices.
        for (int j = 0; j < ys.count; ++j)
            for (int i = 0; i < xs.count; ++i) {
                Vec2 p = Apply(world, {xs.pos[i], ys.pos[j]});
                vertices_.push_back({p.x, p.y, rgba[0], rgba[1], rgba[2], rgba[3], xs.tex[i], ys.tex[j]});
            }
        for (int j = 0; j + 1 < ys.count; ++j)
            for (int i = 0; i + 1 < xs.count; ++i) {
                // A border of 0 gives two equal cuts and an empty cell; its triangles are skipped
                // but its vertices stay, as the index sums below rely on a full grid.
                if (xs.pos[i] == xs.pos[i + 1] || ys.pos[j] == ys.pos[j + 1]) continue;
                int a = j * xs.count + i, b = a + 1, c = a + xs.count + 1, d = a + xs.count;
                for (int k : {a, b, c, a, c, d}) indices_.push_back(k);
            }
        item.vertexCount = static_cast<std::uint32_t>(xs.count * ys.count);
        item.indexCount = static_cast<std::uint32_t>(indices_.size()) - item.firstIndex;
    };

    // At 0.3 the picture is drawn in full and the grey copy over it at 0.3 of the alpha. Both
    // share one key, so the grey item must be added second.
    float grey = Mathf::Clamp01(style.greyAmount);
    if (grey < 1) emit(texture, style.color);
    // Drawing the grey copy over the picture with the amount as its opacity gives the blend of
    // the two on opaque pixels; SDL's renderer has no shaders to do it in one pass.
    if (grey > 0) emit(texture->GreyCopy().get(), grey < 1 ? style.color.WithAlpha(style.color.a * grey) : style.color);
}

void DrawList::AddLine(std::span<const Vec2> points, float width, Color color, SortKey key, bool round)
{
    if (points.size() < 2 || width <= 0) return;
    std::uint8_t rgba[4];
    Premultiplied(color, rgba);
    if (rgba[3] == 0) return;
    Item& item = Begin(nullptr, key, MaskInteraction::None);
    float half = width / 2;
    auto vertex = [&](Vec2 p) {
        vertices_.push_back({p.x, p.y, rgba[0], rgba[1], rgba[2], rgba[3], 0, 0});
        return static_cast<int>(vertices_.size() - item.firstVertex - 1);
    };
    auto normalOf = [](Vec2 a, Vec2 b) {
        Vec2 d = (b - a).Normalized();
        return Vec2{-d.y, d.x};
    };
    std::size_t n = points.size();
    int previousLeft = -1, previousRight = -1;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 normal;
        float length = half;
        if (i == 0)
            normal = normalOf(points[0], points[1]);
        else if (i == n - 1)
            normal = normalOf(points[n - 2], points[n - 1]);
        else {
            Vec2 n1 = normalOf(points[i - 1], points[i]), n2 = normalOf(points[i], points[i + 1]);
            normal = (n1 + n2).Normalized();
            // The cosine of half the turn: at a right angle it is 0.707, and the joint reaches
            // 1.41 half widths so the edges meet at full width.
            float cosine = Vec2::Dot(normal, n1);
            // A miter, limited so that sharp turns do not shoot out spikes.
            length = cosine > 0.25f ? half / cosine : half * 4;
            // When the line turns straight back the two normals cancel, and the first one is used
            // at plain half width.
            if (normal.SqrLength() == 0) normal = n1, length = half;
        }
        int left = vertex(points[i] + normal * length), right = vertex(points[i] - normal * length);
        // The first point has no pair behind it, so n points give 2n vertices and n - 1 quads.
        if (previousLeft >= 0)
            for (int k : {previousLeft, previousRight, right, previousLeft, right, left}) indices_.push_back(k);
        previousLeft = left;
        previousRight = right;
    }
    if (round) {
        constexpr int segments = 10;
        // A fan over half a circle, from one side through the outward direction to the other, in
        // 10 steps of 18 degrees: 12 vertices and 10 triangles.
        auto cap = [&](Vec2 centre, Vec2 outward) {
            int c = vertex(centre);
            Vec2 side{-outward.y, outward.x};
            int previous = -1;
            for (int s = 0; s <= segments; ++s) {
                float angle = Mathf::Pi * s / segments;
                int v = vertex(centre + (side * std::cos(angle) + outward * std::sin(angle)) * half);
                if (previous >= 0)
                    for (int k : {c, previous, v}) indices_.push_back(k);
                previous = v;
            }
        };
        cap(points[0], (points[0] - points[1]).Normalized());
        cap(points[n - 1], (points[n - 1] - points[n - 2]).Normalized());
    }
    item.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - item.firstVertex;
    item.indexCount = static_cast<std::uint32_t>(indices_.size()) - item.firstIndex;
}

void DrawList::AddMask(const Sprite& sprite, const Affine& world, MaskRange range)
{
    const Texture* texture = sprite.texture.get();
    if (!texture || texture->Width() == 0) return;
    auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    Rect local = sprite.LocalBounds();
    const Rect& r = sprite.rect;
    Vec2 corners[4] = {
        {local.x, local.y}, {local.xMax(), local.y}, {local.xMax(), local.yMax()}, {local.x, local.yMax()}};
    float us[4] = {r.x / tw, (r.x + r.width) / tw, (r.x + r.width) / tw, r.x / tw};
    float vs[4] = {(r.y + r.height) / th, (r.y + r.height) / th, r.y / th, r.y / th};
    // Each mask has exactly four vertices, in corner order from the bottom left, so only the first
    // is stored. White leaves the texture's colours as they are.
    masks_.push_back({texture, static_cast<std::uint32_t>(maskVertices_.size()), range});
    for (int i = 0; i < 4; ++i) {
        Vec2 p = Apply(world, corners[i]);
        maskVertices_.push_back({p.x, p.y, 255, 255, 255, 255, us[i], vs[i]});
    }
}

void DrawList::CollectTextures(std::vector<const Texture*>& out) const
{
    // Nothing is filtered: a texture used twice appears twice, and lines add null.
    out.reserve(out.size() + items_.size() + masks_.size());
    for (const auto& item : items_) out.push_back(item.texture);
    for (const auto& mask : masks_) out.push_back(mask.texture);
}

}  // namespace Engine
