/*
 * Keeps a number within two bounds and ties it to the anchors of a fill and a handle. A press or
 * drag becomes a fraction along the sliding area, then a value through SetNormalizedValue and Set,
 * which clamps it, moves the visuals and raises the event. Code that writes the value field
 * directly bypasses all of that until the next Set or OnEnable.
 */
#include "Engine/Interface/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/RectTransform.h"

namespace Engine::UI {

void Slider::Reflect(Schema<Slider>& s)
{
    RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                   {"RightToLeft", SliderDirection::RightToLeft},
                                   {"BottomToTop", SliderDirection::BottomToTop},
                                   {"TopToBottom", SliderDirection::TopToBottom}});
    s.Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("wholeNumbers", &Self::wholeNumbers)
        .Field("value", &Self::value)
        .Field("direction", &Self::direction)
        .Field("fillRect", &Self::fillRect)
        .Field("handleRect", &Self::handleRect)
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("onPointerDown", &Self::onPointerDown)
        .Field("onPointerUp", &Self::onPointerUp)
        .Method("SetValue", &Self::SetValue);
}
ENGINE_REGISTER_COMPONENT(Slider);

float Slider::Clamped(float v) const
{
    // The bounds may be given in either order, and std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify)
{
    v = Clamped(v);
    if (v == value) {
        // The bounds or direction may have changed though the value did not, so the anchors are
        // still refreshed, but no event is raised.
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const
{
    // Equal bounds would divide by zero. Reversed bounds work: from 10 down to 0, a value of 2
    // gives 0.8.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // A value loaded with the component has not passed through Set; it is brought into range here
    // without an event.
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float t = NormalizedValue();
    int axis = Horizontal() ? 0 : 1;
    if (auto* fill = fillRect.Get()) {
        // The fill covers the whole cross axis and grows from the starting end: at t = 0.25 it
        // spans 0 to 0.25 left to right, and 0.75 to 1 right to left.
        Vec2 lo{0, 0}, hi{1, 1};
        if (Reversed())
            (axis == 0 ? lo.x : lo.y) = 1 - t;
        else
            (axis == 0 ? hi.x : hi.y) = t;
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = handleRect.Get()) {
        float at = Reversed() ? 1 - t : t;
        Vec2 lo{0, 0}, hi{1, 1};
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screen)
{
    // Along the area the handle (or else the fill) slides in, or the slider itself.
    RectTransform* area = nullptr;
    if (auto* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (auto* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    area->ApplyChain();
    Vec3 local = area->gameObject().InverseTransformPoint(Vec3(Canvas::ScreenToCanvas(screen), 0.f));
    Rect r = area->GetRect();
    // For a rectangle from x = -100 with width 200, a pointer at local x = 50 gives 150 / 200 =
    // 0.75, or a value fraction of 0.25 when reversed. An area without length gives 0 instead of
    // dividing by zero.
    float t =
        Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = std::clamp(t, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Raised before the value moves, so listeners hear of the press ahead of the change it causes.
    onPointerDown.Invoke();
    SetFromPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData& e)
{
    Selectable::OnPointerUp(e);
    // Raised without asking IsInteractable, so a slider switched off during a drag still reports
    // its release.
    onPointerUp.Invoke();
}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace Engine::UI
