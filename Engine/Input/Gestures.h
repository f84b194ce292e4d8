#pragma once
// Whole-screen gestures for scripts that follow a finger wherever it goes: every listener hears
// every touch and decides by the picked object whether it is meant. The picked object is the
// topmost collider under the finger when it went down, or the interface element it went down on
// (which hides whatever lies below); a drag keeps that object even if its collider goes off, and
// touch-up picks anew where the finger rises. The mouse is one finger.
//
//     void OnEnable() override { ListenWhileEnabled(Gestures::touchStart, &Self::OnTouchStart); }
//     void OnTouchStart(const Gesture& g) { if (g.picked == &gameObject()) Take(); }

#include <functional>

#include "Engine/Core/Vector.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"

namespace Engine {

class GameObject;

struct Gesture {
    int fingerId = 0;  // -1 for the mouse
    Vec2 position;     // screen pixels, origin top left
    Vec2 worldPosition;
    Vec2 deltaPosition;  // since the last frame
    Vec2 worldDelta;
    Vec2 startPosition;
    Vec2 startWorldPosition;
    float actionTime = 0;  // seconds since the finger went down, real time
    Ref<GameObject> picked;
    bool isOverInterface = false;
    int touchCount = 0;  // fingers down now
};

namespace Gestures {

inline Event<const Gesture&> touchStart;
inline Event<const Gesture&> touchUp;
inline Event<const Gesture&> dragStart;
inline Event<const Gesture&> drag;
inline Event<const Gesture&> dragEnd;
// A release that never became a drag.
inline Event<const Gesture&> tap;

// How the topmost collider under a screen point is found; the physics area installs it.
void SetWorldPicker(std::function<GameObject*(Vec2 screen)> picker);
// What a finger at `screen` would pick now.
Ref<GameObject> Pick(Vec2 screen, bool* overInterface = nullptr);

// One frame of gestures; the world calls it after the event system.
void Run();
void Reset();

}  // namespace Gestures
}  // namespace Engine
