#pragma once
// A view that scrolls its content by dragging: the content moves inside the viewport (a masked
// rectangle), along the allowed axes, keeps moving after release and slows down (inertia), and
// springs back when pulled past its ends (elastic) or stops at them (clamped).

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect, Component)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // what is left of the speed after a second
    SceneEvent<Vec2> onValueChanged;  // the normalized position

    static void Reflect(Schema<ScrollRect>& s);

    // 0 at the left or bottom end, 1 at the right or top end.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View();
    // Bounds of the view and the content in the content's parent space.
    bool Bounds(Rect& view, Rect& contentBounds);
    // How far the content must move to be back inside its limits after moving by `delta`.
    Vec2 Offset(Vec2 delta);
    Vec2 PointerInParent(Vec2 screen);
    void MoveContent(Vec2 anchored);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previous_;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace Engine::UI
