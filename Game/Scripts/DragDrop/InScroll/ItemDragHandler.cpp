/*
 * Lifts an item onto the canvas, moves it with the pointer and puts it back on release, announcing
 * its index at both ends. The static dragged names the item in between, and OnDrag ignores an item
 * that is not the one named there. The home parent is read anew at each drag, while the home
 * position and scale are those found in Start.
 */
#include "Game/Scripts/DragDrop/InScroll/ItemDragHandler.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"

namespace Game {

void ItemDragHandler::Reflect(Engine::Schema<ItemDragHandler>& s)
{
    s.Field("canvas", &Self::canvas).Field("index", &Self::index);
}

namespace {
Engine::RunStatic<Engine::Ref<Engine::GameObject>> dragged;

void BlockRays(Engine::GameObject& object, bool block)
{
    if (auto* group = object.GetComponent<Engine::UI::CanvasGroup>()) group->blocksRaycasts = block;
}
}  // namespace

Engine::GameObject* ItemDragHandler::ItemBeingDragged()
{
    return dragged->Get();
}

void ItemDragHandler::Awake()
{
    image = gameObject().GetComponent<Engine::UI::Image>();
}

void ItemDragHandler::Start()
{
    if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) startPosition = rect->anchoredPosition;
    startParent = gameObject().Parent();
    scale = gameObject().LocalScale();
}

void ItemDragHandler::OnBeginDrag(Engine::PointerEventData& e)
{
    *dragged = &gameObject();
    startParent = gameObject().Parent();
    // Reparenting keeps the item where it is on screen; OnDrag below then brings it to the
    // pointer.
    if (auto* surface = canvas.Get()) gameObject().SetParent(&surface->gameObject(), true);
    // With its rays unblocked the item no longer hides the drop target under the pointer.
    BlockRays(gameObject(), false);
    startDrag.Raise(index);
    OnDrag(e);
}

void ItemDragHandler::OnDrag(Engine::PointerEventData& e)
{
    if (dragged->Get() != &gameObject()) return;
    auto point = Engine::UI::Canvas::ScreenToCanvas(e.position);
    gameObject().SetPosition({point.x, point.y, gameObject().Position().z});
}

void ItemDragHandler::OnEndDrag(Engine::PointerEventData&)
{
    // Raised first, so listeners still find the item in ItemBeingDragged and at the place where it
    // was let go.
    endtDrag.Raise(index);
    if (dragged->Get() == &gameObject()) *dragged = nullptr;
    BlockRays(gameObject(), true);
    if (auto* home = startParent.Get()) gameObject().SetParent(home, false);
    // Set after the change of parent, since an anchored position is measured against the parent.
    if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) rect->anchoredPosition = startPosition;
    gameObject().SetLocalScale(scale);
}

ENGINE_REGISTER_COMPONENT(ItemDragHandler);

}  // namespace Game
