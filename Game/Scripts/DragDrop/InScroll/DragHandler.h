#pragma once
// The base of an item that is dragged out of a panel that may scroll: a press starts watching the
// pointer, and the drag begins only once the pointer has gone far enough sideways (or at once,
// with no hold time), so an upward or downward move stays free for scrolling. While dragged the
// item follows the pointer on the canvas; released, it goes back to its place in the panel.
// `DragHandlerController` feeds it from the pointer.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Game {

class DragHandler : public Engine::Component {
    ENGINE_COMPONENT(DragHandler, Engine::Component)
public:
    // How far sideways, in world units, the pointer must go before the item comes out.
    static constexpr float sidewaysDistance = 1.5f;

    // The item being dragged now, or null.
    static Engine::GameObject* ItemBeingDragged();

    Engine::Ref<Engine::UI::Canvas> canvas;
    float holdTime = 0.1f;

    static void Reflect(Engine::Schema<DragHandler>& s);

    virtual void OnBeginDrag();
    virtual void OnDrag();
    virtual void OnEndDrag();

    // Whether the item reacts to the pointer at all.
    void Enable(bool enable);
    void BreakTimer();
    void ResetValues();

    Engine::GameObject* StartParent() const { return startParent.Get(); }
    Engine::Vec2 StartPos() const { return startPos; }
    Engine::Vec3 StartScale() const { return startScale; }
    Engine::UI::Image* Image() const { return image.Get(); }
    bool IsDragging() const { return canDrag; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine HoldCheck();
    void BeginDrag();
    static Engine::Vec3 PointerWorld();

    float timer = 0;
    bool isHolding = false;
    bool canDrag = false;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> startParent;
    Engine::Vec2 startPos;
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Vec3 lastMousePos;
    Engine::Vec3 currentMousePos;
    Engine::RoutineHandle holdingRoutine;
};

}  // namespace Game
