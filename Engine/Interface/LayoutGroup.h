#pragma once
// The base of the layout groups: they place and size the active children of their element,
// in hierarchy order, inside its rectangle less the padding, aligned by childAlignment.
// The layout pass calls Arrange after the element itself is placed.

#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class RectTransform;

// Room left free inside an element's edges; in a scene file "all" or "left right top bottom".
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
    ENGINE_COMPONENT(LayoutGroup, Component)
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Reflect(Schema<LayoutGroup>& s);

    virtual void Arrange() = 0;
    // What the group needs along an axis (0 horizontal, 1 vertical) to hold its children.
    virtual float PreferredSize(int axis) = 0;
    virtual float MinSize(int axis) { return PreferredSize(axis); }

protected:
    RectTransform& Rect();
    std::vector<RectTransform*> Children();
    // Where the children's block starts along an axis, given the room it needs; 0 is the left
    // (or top) edge of the content area.
    float AlignedStart(int axis, float needed);
    // Places a child by its top left corner, measured from the element's top left, y down.
    void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
    float Alignment(int axis) const;  // 0 left or top, 0.5 centre, 1 right or bottom
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct FieldCodec<UI::Padding> {
    static void Parse(std::string_view t, UI::Padding& out, LoadContext& ctx);
    static void Copy(UI::Padding& to, const UI::Padding& from, const CloneMap&) { to = from; }
};
}  // namespace Engine
