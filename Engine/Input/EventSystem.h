#pragma once
// Delivers pointer events to the objects under each pointer, as interface elements and colliders
// expect them: enter and exit, down, up, click (up on the object that took the down), begin-drag
// once the pointer has moved past the drag threshold, one drag per frame in which it moved, drop
// on the object under the pointer at release and then end-drag. Each event goes to the first
// object, from the one hit up through its parents, that handles it. Every finger is a pointer of
// its own. It runs as an early world system, after the input of the frame is read.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"

namespace Engine::EventSystem {

// Adds the event system and the gestures to the world's early phase (once; the input does it on
// its first frame).
void Install();
// One frame of pointer events; the world calls it.
void Run();
void Reset();

// Every hit under a screen point from the active raycasters, nearest first.
void RaycastAll(Vec2 screen, std::vector<RaycastResult>& hits);
// The nearest hit, or one with an empty object.
RaycastResult RaycastNearest(Vec2 screen);

// Whether the pointer (-1 the mouse, else a finger id) is over an interface element this frame.
bool IsPointerOverInterface(int pointerId = -1);

}  // namespace Engine::EventSystem
