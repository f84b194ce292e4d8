#pragma once
// The player's hands as the game sees them: the mouse and every finger, and the keys. The
// application feeds each SDL event to HandleEvent and calls BeginFrame once before each world
// step; the state then holds still for the whole frame. A press and a release that arrive in one
// frame are spread over two, so no script misses either. Positions are screen pixels, origin top
// left. Mouse and touch are the same pointer: mouse button 0 also stands for the first finger.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Input/Key.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One pointer for the event system and the gestures: the mouse (id -1, present once it has
// moved or pressed) or one finger.
struct Pointer {
    int id = -1;
    Vec2 position;
    Vec2 delta;  // since the last frame
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool isTouch = false;
};

namespace Input {

void HandleEvent(const SDL_Event& event);
void BeginFrame();

bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vec2 MousePosition();

int TouchCount();
Touch GetTouch(int index);

bool GetKeyDown(Key key);
bool GetKey(Key key);
bool GetKeyUp(Key key);
bool AnyKeyDown();
bool AnyKey();

// The mouse first (when present), then the fingers in the order they went down.
const std::vector<Pointer>& Pointers();
// How far a pointer must move from its press before a drag begins, in pixels of this screen.
float DragThreshold();

// Forgets every pointer, key and pending event (the run ended, or the window lost focus).
void Reset();

}  // namespace Input
}  // namespace Engine
