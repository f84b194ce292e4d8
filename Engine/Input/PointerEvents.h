#pragma once
// Pointer events delivered to the object under a pointer (an interface element or a collider):
// a component receives an event by deriving from the matching handler. The event goes to the
// first object, from the one hit up through its parents, that has a handler for it.

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {

class GameObject;

struct RaycastResult {
    Ref<GameObject> object;
    Vec3 worldPosition;
    int sortingLayer = 0;  // higher is nearer the eye; interface canvases come above the world
    int sortingOrder = 0;
    float depth = 0;  // distance from the eye: smaller is nearer (for the world, the object's z)
    bool isInterface = false;
};

struct PointerEventData {
    int pointerId = 0;  // -1 for the mouse, the finger's id for touches
    Vec2 position;      // screen pixels, origin top left
    Vec2 delta;         // movement since the last frame, screen pixels
    Vec2 pressPosition;
    Vec3 worldPosition;     // of the current hit, or the pointer on the camera's plane
    RaycastResult current;  // what is under the pointer now
    RaycastResult pressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace Engine
