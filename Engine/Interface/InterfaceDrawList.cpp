/*
 * Gathers one frame's triangles and texts into flat arrays, with items that record which stretch
 * of them to draw and under what state. The sorting order and clip set last are stamped on the
 * items added after, so they must be set before the Add calls. Triangles may extend the last item,
 * whereas a text takes an item of its own and so keeps its place between them.
 */
#include "Engine/Interface/InterfaceDrawList.h"

namespace Engine::UI {

void InterfaceDrawList::Clear()
{
    items_.clear();
    vertices_.clear();
    indices_.clear();
    texts_.clear();
    clips_.clear();
    order_ = 0;
    clip_ = -1;
}

void InterfaceDrawList::SetClip(std::optional<Rect> screenRect)
{
    if (!screenRect) {
        clip_ = -1;
        return;
    }
    // Setting the current rectangle again keeps its index, which lets Begin go on merging. Going
    // from A to none and back to A stores A twice, as indices 0 and 1.
    if (clip_ < 0 || !(clips_[clip_] == *screenRect)) {
        clips_.push_back(*screenRect);
        clip_ = static_cast<int>(clips_.size()) - 1;
    }
}

UiDrawItem& InterfaceDrawList::Begin(const Texture* texture)
{
    // Consecutive triangles on one texture, canvas and clip share an item: one draw call.
    if (!items_.empty()) {
        UiDrawItem& last = items_.back();
        if (last.text < 0 && last.texture == texture && last.clip == clip_ && last.sortingOrder == order_) return last;
    }
    UiDrawItem& item = items_.emplace_back();
    item.texture = texture;
    // Begin has to run before the new indices are appended, or the item would start past its own
    // triangles.
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.clip = clip_;
    item.sortingOrder = order_;
    return item;
}

void InterfaceDrawList::AddTriangles(const Texture* texture, std::span<const UiVertex> vertices,
                                     std::span<const int> indices)
{
    if (vertices.empty() || indices.empty()) return;
    UiDrawItem& item = Begin(texture);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Callers count from their own first vertex: with 8 vertices already stored, index 2 becomes
    // 10.
    for (int i : indices) indices_.push_back(base + i);
    item.indexCount += static_cast<std::uint32_t>(indices.size());
}

void InterfaceDrawList::AddQuad(const Texture* texture, const Vec2 (&c)[4], Rect uv, Color color)
{
    // uv.y is the top edge, as texture rows run from the top.
    const UiVertex v[4] = {{c[0], color, {uv.x, uv.yMax()}},
                           {c[1], color, {uv.xMax(), uv.yMax()}},
                           {c[2], color, {uv.xMax(), uv.y}},
                           {c[3], color, {uv.x, uv.y}}};
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, quad);
}

void InterfaceDrawList::AddText(TextRun run)
{
    if (run.text.empty()) return;
    UiDrawItem& item = items_.emplace_back();
    item.text = static_cast<int>(texts_.size());
    item.clip = clip_;
    item.sortingOrder = order_;
    texts_.push_back(std::move(run));
}

}  // namespace Engine::UI
