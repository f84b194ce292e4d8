/*
 * Turns anchors, pivot, position and size fields into rectangles, corners and the object's local
 * position. Sizes are not cached: Size climbs through the parent rectangles on each call, up to an
 * element that has none. Apply is where the fields reach the object, and it also takes in moves
 * made directly on the object. The queries in canvas, camera or screen space run ApplyChain first,
 * so they see field changes made since the last layout.
 */
#include "Engine/Interface/RectTransform.h"

#include <algorithm>

#include "Engine/Interface/Canvas.h"
#include "Engine/World/Screen.h"

namespace Engine::UI {

void RectTransform::Reflect(Schema<RectTransform>& s)
{
    s.Field("anchorMin", &Self::anchorMin)
        .Field("anchorMax", &Self::anchorMax)
        .Field("pivot", &Self::pivot)
        .Field("anchoredPosition", &Self::anchoredPosition)
        .Field("sizeDelta", &Self::sizeDelta);
}
ENGINE_REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::ParentRect() const
{
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const
{
    return gameObject().GetComponentInParent<Canvas>();
}

// Size is the parent's size times the anchor span, plus sizeDelta: a parent 400 wide, anchors 0 to
// 1 and sizeDelta -40 give 360. Without a parent rectangle the first term is zero and sizeDelta is
// the whole size, which is why the canvas is fitted before it is read.
Vec2 RectTransform::Size() const
{
    Vec2 parentSize;
    if (RectTransform* parent = ParentRect())
        parentSize = parent->Size();
    else if (auto* canvas = gameObject().GetComponent<Canvas>())
        canvas->FitToScreen();  // the screen may have changed since the last layout
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::GetRect() const
{
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point that anchoredPosition is measured from: the pivot's share of the way along the anchor
// span. In a parent 200 wide with a centred pivot, anchors 0 to 0.5 span -100 to 0, and a pivot of
// 0.5 picks -50.
Vec2 RectTransform::AnchorReference() const
{
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect p = parent->GetRect();
    Vec2 lo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vec2 hi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

namespace {
Vec2 Scale(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// With sizeDelta -40, a centred pivot and position 0, OffsetMin is 20 and OffsetMax is -20: an
// inset of 20 on both sides.
Vec2 RectTransform::OffsetMin() const
{
    return anchoredPosition - Scale(sizeDelta, pivot);
}

Vec2 RectTransform::OffsetMax() const
{
    return anchoredPosition + Scale(sizeDelta, Vec2{1, 1} - pivot);
}

// Keeps the upper right corner still: the size shrinks by the offset, and the position takes the
// share of it that lies beyond the pivot.
void RectTransform::SetOffsetMin(Vec2 value)
{
    Vec2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Scale(offset, Vec2{1, 1} - pivot);
}

// The mirror of SetOffsetMin: the lower left corner stays, so the position moves by the pivot's
// share of the growth.
void RectTransform::SetOffsetMax(Vec2 value)
{
    Vec2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Scale(offset, pivot);
}

// Leaves position and sizeDelta alone, so the rectangle itself may move or change size.
void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Vec2 parentSize;
    if (RectTransform* parent = ParentRect()) parentSize = parent->Size();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetPivotKeepingPlace(Vec2 newPivot)
{
    // The lower left corner, anchor point + position - pivot * size (scaled), must not move; the
    // anchor point itself slides along the anchor span with the pivot.
    Vec2 delta = newPivot - pivot;
    Vec2 size = Size();
    Vec3 scale = gameObject().LocalScale();
    Vec2 span = size - sizeDelta;
    // For a size of 100, scale 1 and anchors at one point, moving the pivot from 0.5 to 0 shifts
    // the position by -50, onto the old left edge.
    anchoredPosition += Vec2{delta.x * (size.x * scale.x - span.x), delta.y * (size.y * scale.y - span.y)};
    pivot = newPivot;
    ApplyChain();
}

std::array<Vec3, 4> RectTransform::LocalCorners() const
{
    Rect r = GetRect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.xMax(), r.y, 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.x, r.yMax(), 0}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    // The cast is needed because a const query may still write local positions here and up the
    // chain.
    const_cast<RectTransform*>(this)->ApplyChain();
    auto corners = LocalCorners();
    for (Vec3& c : corners) c = gameObject().TransformPoint(c);
    return corners;
}

Vec3 RectTransform::WorldCenter() const
{
    const_cast<RectTransform*>(this)->ApplyChain();
    return gameObject().TransformPoint(Vec3(GetRect().Center(), 0.f));
}

Vec3 RectTransform::ToCamera(Vec3 p) const
{
    // A screen overlay's space is the screen in pixels with y up.
    Vec2 screen{p.x, static_cast<float>(Screen::Height()) - p.y};
    Vec2 world = Screen::ScreenToWorld(screen);
    return {world.x, world.y, 0};
}

Vec3 RectTransform::CameraPosition() const
{
    return ToCamera(WorldCenter());
}

std::array<Vec3, 4> RectTransform::CameraCorners() const
{
    auto corners = WorldCorners();
    for (Vec3& c : corners) c = ToCamera(c);
    return corners;
}

// Takes the extremes of all four corners, so a rotated element gets its enclosing box. The flip to
// y down makes the highest corner the top: on a screen 1080 high, y from 1000 to 1040 becomes top
// 40, height 40.
Rect RectTransform::ScreenRect() const
{
    auto corners = WorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    auto h = static_cast<float>(Screen::Height());
    return {x0, h - y1, x1 - x0, y1 - y0};
}

bool RectTransform::Contains(Vec2 canvasPoint) const
{
    const_cast<RectTransform*>(this)->ApplyChain();
    // The point is brought into the element's own space, where the rectangle is upright even if
    // the element is turned.
    Vec3 local = gameObject().InverseTransformPoint(Vec3(canvasPoint, 0.f));
    return GetRect().Contains({local.x, local.y});
}

void RectTransform::Apply()
{
    if (drivenByCanvas_) return;
    GameObject& go = gameObject();
    Vec3 local = go.LocalPosition();
    // Someone else moved the object since the last layout: that move is the new position.
    if (applied_ && (local.x != lastLocal_.x || local.y != lastLocal_.y))
        anchoredPosition += Vec2{local.x - lastLocal_.x, local.y - lastLocal_.y};
    Vec2 target = AnchorReference() + anchoredPosition;
    if (target.x != local.x || target.y != local.y) go.SetLocalPosition({target.x, target.y, local.z});
    // Remembered so that this write is not taken for an outside move next time.
    lastLocal_ = target;
    applied_ = true;
}

void RectTransform::ApplyChain()
{
    if (RectTransform* parent = ParentRect()) parent->ApplyChain();
    Apply();
}

}  // namespace Engine::UI
