/*
 * Follows each pressed pointer from touch to release and raises the gesture events for it. Run
 * keeps a Finger per pointer id with its start, picked object and drag state; Make joins that with
 * the pointer's current state into the Gesture that listeners receive. For one pointer in a frame,
 * drag end comes before touch-up, and tap comes last.
 */
#include "Engine/Input/Gestures.h"

#include <map>

#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"

namespace Engine::Gestures {
namespace {

struct Finger {
    Vec2 start;
    float startTime = 0;
    bool dragging = false;
    bool startedOverInterface = false;
    Ref<GameObject> picked;
    bool present = false;
};

struct State {
    std::map<int, Finger> fingers;
    std::function<GameObject*(Vec2)> worldPicker;
};

State& S()
{
    static State state;
    return state;
}

Gesture Make(const Pointer& p, const Finger& f, int touchCount)
{
    Gesture g;
    g.fingerId = p.id;
    g.position = p.position;
    g.worldPosition = Screen::ScreenToWorld(p.position);
    g.deltaPosition = p.delta;
    g.worldDelta = g.worldPosition - Screen::ScreenToWorld(p.position - p.delta);
    g.startPosition = f.start;
    g.startWorldPosition = Screen::ScreenToWorld(f.start);
    g.actionTime = Time::RealtimeSinceStartup() - f.startTime;
    g.picked = f.picked;
    g.isOverInterface = f.startedOverInterface;
    g.touchCount = touchCount;
    return g;
}

}  // namespace

void SetWorldPicker(std::function<GameObject*(Vec2 screen)> picker)
{
    S().worldPicker = std::move(picker);
}

Ref<GameObject> Pick(Vec2 screen, bool* overInterface)
{
    RaycastResult nearest = EventSystem::RaycastNearest(screen);
    if (overInterface) *overInterface = nearest.isInterface && nearest.object;
    if (nearest.object && nearest.isInterface) return nearest.object;
    // An installed picker has the last word on the world: its answer is returned even when null,
    // and the raycast hit serves only without one.
    if (auto& picker = S().worldPicker) return {picker(screen)};
    return nearest.object;
}

void Run()
{
    State& s = S();
    const auto& pointers = Input::Pointers();
    int down = 0;
    // A pointer lifting in this frame still counts here, so with two down and one lifting, dragEnd
    // reports 2 and touchUp, given down - 1, reports 1.
    for (const Pointer& p : pointers) down += p.held || p.released;
    for (auto& [id, f] : s.fingers) f.present = false;
    for (const Pointer& p : pointers) {
        if (!p.held && !p.pressed && !p.released) continue;
        Finger& f = s.fingers[p.id];
        f.present = true;
        if (p.pressed) {
            f = Finger{};
            f.present = true;
            f.start = p.position;
            f.startTime = Time::RealtimeSinceStartup();
            f.picked = Pick(p.position, &f.startedOverInterface);
            touchStart.Raise(Make(p, f, down));
        }
        if (p.held) {
            // In the press frame the distance is 0, since start was just set, so a drag begins on
            // the following frame at the earliest.
            if (!f.dragging && Vec2::Distance(f.start, p.position) >= Input::DragThreshold()) {
                f.dragging = true;
                dragStart.Raise(Make(p, f, down));
            }
            if (f.dragging && p.delta != Vec2{}) drag.Raise(Make(p, f, down));
        }
        if (p.released) {
            if (f.dragging) dragEnd.Raise(Make(p, f, down));
            bool wasDrag = f.dragging;
            Gesture up = Make(p, f, down - 1);
            up.picked = Pick(p.position, &up.isOverInterface);
            touchUp.Raise(up);
            if (!wasDrag) tap.Raise(up);
            f.present = false;
        }
    }
    std::erase_if(s.fingers, [](auto& entry) { return !entry.second.present; });
}

void Reset()
{
    // Raises no events for the dropped fingers; the world picker stays installed.
    S().fingers.clear();
}

}  // namespace Engine::Gestures
