/*
 * Tells a sideways pull from a scroll, then moves the item. OnBeginDrag records the press point
 * and starts HoldCheck, and OnDrag keeps the pointer position fresh for it. Once HoldCheck calls
 * BeginDrag, canDrag is set and the same OnDrag also moves the item on the canvas. OnEndDrag takes
 * the item home only if the drag really began.
 */
#include "Game/Scripts/DragDrop/InScroll/DragHandler.h"

#include <cmath>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<Engine::GameObject>> dragged;
}  // namespace

Engine::GameObject* DragHandler::ItemBeingDragged()
{
    return dragged->Get();
}

void DragHandler::Reflect(Engine::Schema<DragHandler>& s)
{
    s.Field("canvas", &Self::canvas).Field("holdTime", &Self::holdTime);
}

void DragHandler::Awake()
{
    image = gameObject().GetComponent<Engine::UI::Image>();
    canvasGroup = gameObject().GetComponent<Engine::UI::CanvasGroup>();
    startParent = gameObject().Parent();
    if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) startPos = rect->anchoredPosition;
    startScale = gameObject().LocalScale();
}

void DragHandler::Start()
{
    timer = holdTime;
}

Engine::Vec3 DragHandler::PointerWorld()
{
    auto* camera = Engine::Camera::Main();
    // With no camera both compared points are the origin, so the sideways distance stays 0.
    if (!camera) return {};
    auto world = camera->ScreenToWorld(Engine::Input::MousePosition());
    return {world.x, world.y, 0};
}

void DragHandler::OnBeginDrag()
{
    isHolding = true;
    lastMousePos = currentMousePos = PointerWorld();
    // A press let go without a sideways pull does not stop its own watch, so the old one is
    // stopped before a new one starts.
    BreakTimer();
    holdingRoutine = StartRoutine(HoldCheck());
}

Engine::Routine DragHandler::HoldCheck()
{
    for (;;) {
        if (timer > 0) {
            // Measured from the press point, not from frame to frame: pressed at x = 2, the item
            // comes out beyond 3.5 or below 0.5.
            if (std::abs(currentMousePos.x - lastMousePos.x) > sidewaysDistance) {
                BeginDrag();
                co_return;
            }
            // The wait starts again each frame: only a sideways move brings the item out.
            isHolding = false;
            timer = holdTime - Engine::Time::DeltaTime();
        } else {
            // With holdTime 0 this is reached on the first pass, while isHolding is still true
            // from the press, so the drag begins at once.
            if (isHolding) BeginDrag();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void DragHandler::BeginDrag()
{
    *dragged = &gameObject();
    canDrag = true;
    // Lets the pointer reach what lies under the item while it is carried.
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = false;
    if (auto* surface = canvas.Get()) gameObject().SetParent(&surface->gameObject(), true);
    OnDrag();
}

void DragHandler::OnDrag()
{
    // Read before the canDrag test, because HoldCheck sees the pull only through this value.
    currentMousePos = PointerWorld();
    if (!canDrag) return;
    auto point = Engine::UI::Canvas::ScreenToCanvas(Engine::Input::MousePosition());
    gameObject().SetPosition({point.x, point.y, gameObject().Position().z});
}

void DragHandler::OnEndDrag()
{
    isHolding = false;
    if (!canDrag) return;
    if (dragged->Get() == &gameObject()) *dragged = nullptr;
    if (auto* home = startParent.Get(); home && gameObject().Parent() != home) {
        if (auto* group = canvasGroup.Get()) group->blocksRaycasts = true;
        gameObject().SetParent(home, false);
        // The anchored position is relative to the parent, so it is restored after the item is
        // back under its home.
        if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) rect->anchoredPosition = startPos;
        gameObject().SetLocalScale(startScale);
    }
    canDrag = false;
    timer = holdTime;
    BreakTimer();
}

void DragHandler::Enable(bool enable)
{
    if (auto* picture = image.Get()) picture->raycastTarget = enable;
}

void DragHandler::BreakTimer()
{
    StopRoutine(holdingRoutine);
}

void DragHandler::ResetValues()
{
    isHolding = false;
    canDrag = false;
    timer = holdTime;
}

ENGINE_REGISTER_COMPONENT(DragHandler);

}  // namespace Game
