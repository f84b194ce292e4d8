/*
 * Scrolls a content element behind a view by dragging, then lets it glide, spring back or stop at
 * the edges. Bounds are measured in the space of the content's parent, where a change of
 * anchoredPosition shifts them by the same amount. OnBeginDrag records the starting points that
 * OnDrag works from; LateUpdate measures speed while the drag lasts and uses it after release.
 * LateUpdate also tells listeners when the normalized position has changed.
 */
#include "Engine/Interface/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/Time.h"

namespace Engine::UI {

void ScrollRect::Reflect(Schema<ScrollRect>& s)
{
    RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                {"Elastic", MovementType::Elastic},
                                {"Clamped", MovementType::Clamped}});
    s.Field("content", &Self::content)
        .Field("viewport", &Self::viewport)
        .Field("horizontal", &Self::horizontal)
        .Field("vertical", &Self::vertical)
        .Field("movementType", &Self::movementType)
        .Field("elasticity", &Self::elasticity)
        .Field("inertia", &Self::inertia)
        .Field("decelerationRate", &Self::decelerationRate)
        .Field("onValueChanged", &Self::onValueChanged);
}
ENGINE_REGISTER_COMPONENT(ScrollRect);
ENGINE_REGISTER_COMPONENT(Mask);
ENGINE_REGISTER_COMPONENT(RectMask2D);

namespace {
// The upright box around the four corners as seen from space, so a rotated or scaled element is
// still covered.
Rect BoundsOf(const RectTransform& rt, const GameObject& space)
{
    auto corners = rt.WorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec3 c : corners) {
        Vec3 p = space.InverseTransformPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// How far the content's span [lo, hi] must move to stay within the view's [vlo, vhi]. A content
// smaller than the view keeps its top (or left) edge on the view's.
float AxisOffset(float lo, float hi, float vlo, float vhi, bool keepHigh)
{
    if (hi - lo < vhi - vlo) return keepHigh ? vhi - hi : vlo - lo;
    // A content at least as large as the view cannot have both edges inside it, so one correction
    // is enough. Content 60 to 360 in a view 50 to 150 returns -10.
    if (lo > vlo) return vlo - lo;
    if (hi < vhi) return vhi - hi;
    return 0;
}

// Softens a pull past the edge: the result grows with the pull but stays below viewSize. A pull of
// 100 in a view of 550 gives (1 - 1 / 1.1) * 550 = 50. The sign follows the pull.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}
}  // namespace

RectTransform* ScrollRect::View()
{
    if (auto* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Returns false and leaves both rectangles untouched if the content, its parent or the view is
// missing.
bool ScrollRect::Bounds(Rect& view, Rect& contentBounds)
{
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v || !c->gameObject().Parent()) return false;
    const GameObject& space = *c->gameObject().Parent();
    view = BoundsOf(*v, space);
    contentBounds = BoundsOf(*c, space);
    return true;
}

// The correction needed once the content has moved by delta; zero on an axis that does not scroll.
// Vertical keeps the high edge, since y points up and short content should rest at the top.
Vec2 ScrollRect::Offset(Vec2 delta)
{
    Rect view, bounds;
    if (movementType == MovementType::Unrestricted || !Bounds(view, bounds)) return {};
    Vec2 offset;
    if (horizontal) offset.x = AxisOffset(bounds.x + delta.x, bounds.xMax() + delta.x, view.x, view.xMax(), false);
    if (vertical) offset.y = AxisOffset(bounds.y + delta.y, bounds.yMax() + delta.y, view.y, view.yMax(), true);
    return offset;
}

// Works in the parent's space so that pointer travel and anchoredPosition share one scale. The
// content and its parent must exist.
Vec2 ScrollRect::PointerInParent(Vec2 screen)
{
    Vec3 p = content->gameObject().Parent()->InverseTransformPoint(Vec3(Canvas::ScreenToCanvas(screen), 0.f));
    return {p.x, p.y};
}

void ScrollRect::MoveContent(Vec2 anchored)
{
    RectTransform& c = *content;
    // A locked axis keeps its present value, whatever the caller worked out.
    if (!horizontal) anchored.x = c.anchoredPosition.x;
    if (!vertical) anchored.y = c.anchoredPosition.y;
    if (anchored == c.anchoredPosition) return;
    c.anchoredPosition = anchored;
    c.ApplyChain();
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (!content || !content->gameObject().Parent() || !IsActiveAndEnabled()) return;
    dragging_ = true;
    // Taking hold of the content stops any glide.
    velocity_ = {};
    pointerStart_ = PointerInParent(e.position);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than from the last event, so corrections at an
    // edge do not pile up and the content meets the pointer again on the way back.
    Vec2 target = contentStart_ + (PointerInParent(e.position) - pointerStart_);
    Vec2 offset = Offset(target - content->anchoredPosition);
    target += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, bounds;
        // The result needs no check: a nonzero offset below means the same call has just succeeded
        // inside Offset. Only the view's size is used.
        Bounds(view, bounds);
        // The target is already back at the edge; this lets it out again by the softened amount.
        // An offset of -100 in a view 550 wide leaves the content 50 past the edge.
        if (offset.x != 0) target.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) target.y -= RubberDelta(offset.y, view.height);
    }
    MoveContent(target);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging_ = false;
}

void ScrollRect::OnDisable()
{
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate()
{
    if (!content) return;
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    Vec2 position = content->anchoredPosition;
    if (!dragging_ && dt > 0) {
        Vec2 offset = Offset({});
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? next.x : next.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // A critically damped spring that settles in about `elasticity` seconds.
                float omega = 2.f / std::max(elasticity, 0.0001f);
                // x is the distance from rest. The lines below use the exact solution of the
                // spring for the whole step, so a long frame does not make it overshoot wildly.
                float x = -o;
                float t = (v + omega * x) * dt;
                float decay = std::exp(-omega * dt);
                float moved = (x + t) * decay;
                v = (v - omega * t) * decay;
                p += moved - x;
                if (std::abs(moved) < 0.01f) {
                    // Within 0.01 of rest the remainder is taken off, which lands exactly on the
                    // edge and ends the motion.
                    p = p - moved;
                    v = 0;
                }
            } else if (inertia) {
                // decelerationRate is the share of speed kept per second, so the result does not
                // depend on frame rate: at 0.25, half a second turns 1000 into 500. Speeds under 1
                // unit per second are cut to zero.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) next += Offset(next - position);
        MoveContent(next);
    } else if (dragging_ && inertia && dt > 0) {
        Vec2 speed = (position - previous_) / dt;
        // Moves the velocity part of the way to the latest speed, 20% for a frame of 0.02 s. A
        // jerky frame counts for little, and holding the content still before release lets the
        // speed fade.
        velocity_ = Vec2{velocity_.x + (speed.x - velocity_.x) * std::min(1.f, dt * 10),
                         velocity_.y + (speed.y - velocity_.y) * std::min(1.f, dt * 10)};
    }
    previous_ = content->anchoredPosition;
    Vec2 normalized = NormalizedPosition();
    if (!(normalized == lastNormalized_)) {
        lastNormalized_ = normalized;
        onValueChanged.Invoke(normalized);
    }
}

// 0 means the low edges (left, bottom) meet, 1 the high ones. A content starting 50 below the view
// with 200 of room gives 0.25; with no room the answer is 0.
Vec2 ScrollRect::NormalizedPosition()
{
    Rect view, bounds;
    if (!Bounds(view, bounds)) return {};
    auto axis = [](float lo, float size, float vlo, float vsize) {
        float room = size - vsize;
        return room > 0 ? std::clamp((vlo - lo) / room, 0.f, 1.f) : 0.f;
    };
    return {axis(bounds.x, bounds.width, view.x, view.width), axis(bounds.y, bounds.height, view.y, view.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position)
{
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    Vec2 anchored = content->anchoredPosition;
    float roomX = bounds.width - view.width, roomY = bounds.height - view.height;
    // The bracket is where the content's low edge should be, and the rest is how far it must
    // travel: view at 0, room 200 and position 0.25 put it at -50. An axis without room is left
    // alone.
    if (roomX > 0) anchored.x += (view.x - roomX * std::clamp(position.x, 0.f, 1.f)) - bounds.x;
    if (roomY > 0) anchored.y += (view.y - roomY * std::clamp(position.y, 0.f, 1.f)) - bounds.y;
    velocity_ = {};
    RectTransform& c = *content;
    // Written directly rather than through MoveContent, so an axis closed to dragging can still be
    // set from code.
    c.anchoredPosition = anchored;
    c.ApplyChain();
}

// The other axis is read and written back clamped to 0 to 1, so if it was stretched past an edge
// it returns to that edge.
void ScrollRect::SetHorizontalNormalizedPosition(float x)
{
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y)
{
    SetNormalizedPosition({NormalizedPosition().x, y});
}

}  // namespace Engine::UI
