#pragma once
// The rectangle of an interface element, placed relative to its parent's rectangle: the anchors
// pick a point or a span of the parent (0 to 1 on each axis), the pivot is the element's own fixed
// point, anchoredPosition moves the pivot from the anchor point and sizeDelta is how much larger
// than the anchor span the element is. It drives its object's local position; a position set on
// the object by hand or by a tween is taken back into anchoredPosition at the next layout.
//
// Units are canvas units (720 to the screen height on the game's canvases); world corners are in
// the canvas's space, which for a screen overlay is screen pixels with y up. CameraPosition gives
// the place in the main camera's world, so a world sprite (the hint finger) can point at an element.

#include <array>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class Canvas;

enum class Axis { Horizontal, Vertical };

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform, Component)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    static void Reflect(Schema<RectTransform>& s);

    // The rectangle in the element's own space: its origin is the pivot.
    Rect GetRect() const;
    Vec2 Size() const;
    // Lower left and upper right corners relative to the anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    void SetAnchors(Vec2 min, Vec2 max);
    // Anchors (0,0)-(1,1) with no offsets: the element covers its parent.
    void Stretch();
    // Changes the size along one axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Moves the pivot while the rectangle stays where it is.
    void SetPivotKeepingPlace(Vec2 newPivot);

    // Corners counter-clockwise from the lower left.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;
    // The centre of the rectangle in the canvas's space, and in the main camera's world.
    Vec3 WorldCenter() const;
    Vec3 CameraPosition() const;
    std::array<Vec3, 4> CameraCorners() const;
    // The rectangle's bounds on the screen, in pixels from the top left.
    Rect ScreenRect() const;
    // Whether a point of the canvas's space lies inside the rectangle (rotation and scale honoured).
    bool Contains(Vec2 canvasPoint) const;

    RectTransform* ParentRect() const;
    // The canvas this element is drawn on (the nearest one up the tree), or null.
    Canvas* GetCanvas() const;
    // Writes the object's local position from the rectangle, up the chain of parents first, so
    // that positions read right after a change of the fields.
    void ApplyChain();
    // Writes this element's local position (the layout pass calls it parents first).
    void Apply();

private:
    friend class Canvas;
    Vec2 AnchorReference() const;  // in the parent's space
    Vec3 ToCamera(Vec3 canvasPoint) const;

    bool applied_ = false;
    bool drivenByCanvas_ = false;
    Vec2 lastLocal_;
};

}  // namespace Engine::UI
