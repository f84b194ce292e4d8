/*
 * Collects SDL events and turns them into one fixed picture of mouse, fingers and keys per frame.
 * HandleEvent only converts and queues; BeginFrame clears the last frame's edges, feeds the queue
 * to Apply until it refuses an event, then derives the primary button and the pointer list. The
 * getters and the event system read that state, which changes only in BeginFrame and Reset, so
 * BeginFrame has to run each frame before they do. Its first call also installs the event system
 * and a shutdown hook.
 */
#include "Engine/Input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>

#include "Engine/Input/EventSystem.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

namespace Engine::Input {
namespace {

constexpr int MouseButtons = 3;
constexpr int KeyCount = static_cast<int>(Key::Count);

struct Pending {
    enum Kind { Down, Up, Move, KeyDown, KeyUp, ReleaseAll } kind = Move;
    bool isTouch = false;
    std::int64_t finger = 0;  // the device's finger id, for touches
    int button = 0;           // for the mouse
    Vec2 position;
    Key key = Key::None;
};

struct Finger {
    std::int64_t deviceId = 0;
    Pointer pointer;
    bool moved = false;
};

struct State {
    std::deque<Pending> queue;
    bool mousePresent = false;
    Pointer mouse;
    // Indices are 0 left, 1 right and 2 middle. The first array holds the level, the other two the
    // changes seen in this frame only.
    std::array<bool, MouseButtons> buttons{}, buttonsDown{}, buttonsUp{};
    // The left button and all fingers merged into one, for code that asks for mouse button 0.
    bool primaryHeld = false, primaryDown = false, primaryUp = false;
    std::vector<Finger> fingers;
    std::bitset<KeyCount> keys, keysDown, keysUp;
    std::vector<Pointer> pointers;
    bool installed = false;
};

State& S()
{
    static State state;
    return state;
}

Key FromKeycode(SDL_Keycode code)
{
    // Letters, digits and function keys map by offset, which needs their Key values to be
    // consecutive like SDL's: SDLK_c lies 2 after SDLK_a and gives the value 2 after Key::A.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::None;
    }
}

// Window coordinates to the pixels of the drawing, which differ on high-density displays.
Vec2 FromWindow(int x, int y, Uint32 windowId)
{
    Vec2 p{static_cast<float>(x), static_cast<float>(y)};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return p;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // With a window 800 wide and a drawing 1600 wide, x = 100 becomes 200. A window of zero
        // size leaves the point unscaled and avoids a division by zero.
        if (w > 0 && h > 0)
            p = {p.x * static_cast<float>(Screen::Width()) / static_cast<float>(w),
                 p.y * static_cast<float>(Screen::Height()) / static_cast<float>(h)};
    }
    return p;
}

// SDL gives finger positions as fractions of the window, so 0.5 across a drawing 1280 wide is 640.
Vec2 FromNormalized(float x, float y)
{
    return {x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())};
}

std::int64_t FingerKey(const SDL_TouchFingerEvent& e)
{
    // Finger ids are unique per touch device only.
    return static_cast<std::int64_t>(e.fingerId) * 31 + static_cast<std::int64_t>(e.touchId);
}

Finger* FindFinger(std::int64_t deviceId)
{
    // A released finger stays in the list until the next BeginFrame; skipping it keeps later
    // events from changing a touch that has ended.
    for (auto& f : S().fingers)
        if (f.deviceId == deviceId && !f.pointer.released) return &f;
    return nullptr;
}

int FreeFingerId()
{
    // Takes the lowest id not in use: with 0 and 2 taken the result is 1. A finger released this
    // frame still holds its id.
    for (int id = 0;; ++id)
        if (std::none_of(S().fingers.begin(), S().fingers.end(), [id](auto& f) { return f.pointer.id == id; }))
            return id;
}

void MovePointer(Pointer& p, Vec2 to)
{
    // Adds up over several moves in a frame: from x 10 to 14 and then 13 the delta is 4 - 1 = 3.
    p.delta += to - p.position;
    p.position = to;
}

// Applies one queued event; false when it would be the second change this frame of a button,
// finger or key that already changed, so that it waits for the next frame.
bool Apply(const Pending& e, std::vector<std::int64_t>& changed)
{
    State& s = S();
    auto once = [&changed](std::int64_t what) {
        if (std::find(changed.begin(), changed.end(), what) != changed.end()) return false;
        changed.push_back(what);
        return true;
    };
    // Gives the kinds of change their own number ranges: mouse button 2 becomes -3, key 5 becomes
    // 1'000'000'000'005 and touches are counted from twice the base.
    constexpr std::int64_t KeyBase = 1'000'000'000'000LL;
    switch (e.kind) {
    case Pending::Move:
        if (e.isTouch) {
            if (Finger* f = FindFinger(e.finger)) {
                MovePointer(f->pointer, e.position);
                f->moved = true;
            }
        } else {
            // The first sighting sets the position beforehand, so the mouse does not appear with a
            // jump from its initial position as its delta.
            if (!s.mousePresent) s.mouse.position = e.position;
            s.mousePresent = true;
            MovePointer(s.mouse, e.position);
        }
        return true;
    case Pending::Down:
        if (e.isTouch) {
            if (!once(KeyBase * 2 + e.finger)) return false;
            if (FindFinger(e.finger)) return true;
            Finger f;
            f.deviceId = e.finger;
            f.pointer.id = FreeFingerId();
            f.pointer.isTouch = true;
            f.pointer.position = e.position;
            f.pointer.held = f.pointer.pressed = true;
            s.fingers.push_back(f);
        } else {
            if (!once(-1 - e.button)) return false;
            if (s.buttons[e.button]) return true;
            s.buttons[e.button] = s.buttonsDown[e.button] = true;
            if (!s.mousePresent) s.mouse.position = e.position;
            s.mousePresent = true;
            MovePointer(s.mouse, e.position);
            if (e.button == 0) s.mouse.held = s.mouse.pressed = true;
        }
        return true;
    case Pending::Up:
        if (e.isTouch) {
            Finger* f = FindFinger(e.finger);
            // Comes ahead of once, so the release of an unknown finger is dropped without marking
            // a change.
            if (!f) return true;
            if (!once(KeyBase * 2 + e.finger)) return false;
            MovePointer(f->pointer, e.position);
            f->pointer.held = false;
            f->pointer.released = true;
        } else {
            if (!once(-1 - e.button)) return false;
            if (!s.buttons[e.button]) return true;
            s.buttons[e.button] = false;
            s.buttonsUp[e.button] = true;
            MovePointer(s.mouse, e.position);
            if (e.button == 0) {
                s.mouse.held = false;
                s.mouse.released = true;
            }
        }
        return true;
    case Pending::KeyDown:
    case Pending::KeyUp: {
        auto k = static_cast<std::size_t>(e.key);
        bool down = e.kind == Pending::KeyDown;
        // A key already in this state needs no change; this also drops a key-up that arrives after
        // ReleaseAll has lifted the key.
        if (s.keys[k] == down) return true;
        if (!once(KeyBase + static_cast<std::int64_t>(k))) return false;
        s.keys[k] = down;
        (down ? s.keysDown : s.keysUp)[k] = true;
        return true;
    }
    // Waits for a frame in which nothing has changed yet, so a press queued just before the focus
    // loss is seen for one frame before it is lifted.
    case Pending::ReleaseAll: {
        // Lifts everything still held, as the window no longer hears the releases.
        if (!changed.empty()) return false;
        for (std::size_t k = 0; k < s.keys.size(); ++k)
            if (s.keys[k]) {
                s.keys[k] = false;
                s.keysUp[k] = true;
            }
        for (int b = 0; b < MouseButtons; ++b)
            if (s.buttons[b]) {
                s.buttons[b] = false;
                s.buttonsUp[b] = true;
            }
        if (s.mouse.held) {
            s.mouse.held = false;
            s.mouse.released = true;
        }
        for (auto& f : s.fingers)
            if (f.pointer.held) {
                f.pointer.held = false;
                f.pointer.released = true;
            }
        changed.push_back(-100);
        return true;
    }
    }
    return true;
}

void Install()
{
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    EventSystem::Install();
    World::AddShutdownHook([] { Reset(); });
}

}  // namespace

void HandleEvent(const SDL_Event& event)
{
    State& s = S();
    Pending p;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; dropping those keeps a finger from acting as
        // the mouse too.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        p.kind = Pending::Move;
        p.position = FromWindow(event.motion.x, event.motion.y, event.motion.windowID);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                     : event.button.button == SDL_BUTTON_RIGHT  ? 1
                     : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
        if (button < 0) return;
        p.kind = event.type == SDL_MOUSEBUTTONDOWN ? Pending::Down : Pending::Up;
        p.button = button;
        p.position = FromWindow(event.button.x, event.button.y, event.button.windowID);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        p.isTouch = true;
        p.finger = FingerKey(event.tfinger);
        p.position = FromNormalized(event.tfinger.x, event.tfinger.y);
        p.kind = event.type == SDL_FINGERDOWN ? Pending::Down
                 : event.type == SDL_FINGERUP ? Pending::Up
                                              : Pending::Move;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat) return;
        p.key = FromKeycode(event.key.keysym.sym);
        if (p.key == Key::None) return;
        p.kind = event.type == SDL_KEYDOWN ? Pending::KeyDown : Pending::KeyUp;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        p.kind = Pending::ReleaseAll;
        break;
    default: return;
    }
    s.queue.push_back(p);
}

void BeginFrame()
{
    Install();
    State& s = S();
    // Fingers released in the last frame go only now, after readers have had one frame to see the
    // release.
    std::erase_if(s.fingers, [](const Finger& f) { return f.pointer.released; });
    for (auto& f : s.fingers) {
        f.pointer.pressed = false;
        f.pointer.delta = {};
        f.moved = false;
    }
    s.mouse.pressed = s.mouse.released = false;
    s.mouse.delta = {};
    s.buttonsDown.fill(false);
    s.buttonsUp.fill(false);
    s.keysDown.reset();
    s.keysUp.reset();

    // Starts empty each frame. The first refused event stops the loop and holds back all behind
    // it, which keeps their order: down, up, down of one button, all queued at once, show up in
    // three successive frames.
    std::vector<std::int64_t> changed;
    while (!s.queue.empty() && Apply(s.queue.front(), changed)) s.queue.pop_front();

    bool held = s.buttons[0] || std::any_of(s.fingers.begin(), s.fingers.end(), [](auto& f) { return f.pointer.held; });
    // The edges come from the merged level, so a second finger going down while the first is held
    // gives no new primaryDown, nor does lifting one of two give primaryUp.
    s.primaryDown = held && !s.primaryHeld;
    s.primaryUp = !held && s.primaryHeld;
    s.primaryHeld = held;

    s.pointers.clear();
    // The mouse is listed only after its first event, so a device with touch alone has no hovering
    // pointer.
    if (s.mousePresent) s.pointers.push_back(s.mouse);
    for (auto& f : s.fingers) s.pointers.push_back(f.pointer);
}

bool GetMouseButtonDown(int button)
{
    if (button == 0) return S().primaryDown;
    return button > 0 && button < MouseButtons && S().buttonsDown[button];
}
bool GetMouseButton(int button)
{
    if (button == 0) return S().primaryHeld;
    return button > 0 && button < MouseButtons && S().buttons[button];
}
bool GetMouseButtonUp(int button)
{
    if (button == 0) return S().primaryUp;
    return button > 0 && button < MouseButtons && S().buttonsUp[button];
}
Vec2 MousePosition()
{
    const State& s = S();
    // While a finger is in the list, the oldest one stands in for the mouse.
    return s.fingers.empty() ? s.mouse.position : s.fingers.front().pointer.position;
}

int TouchCount()
{
    return static_cast<int>(S().fingers.size());
}
Touch GetTouch(int index)
{
    const auto& fingers = S().fingers;
    if (index < 0 || index >= static_cast<int>(fingers.size())) return {};
    const Finger& f = fingers[static_cast<std::size_t>(index)];
    Touch t;
    t.fingerId = f.pointer.id;
    t.position = f.pointer.position;
    t.deltaPosition = f.pointer.delta;
    // Checked in this order because a finger that moved in its first or last frame must still
    // report Began or Ended.
    t.phase = f.pointer.pressed    ? TouchPhase::Began
              : f.pointer.released ? TouchPhase::Ended
              : f.moved            ? TouchPhase::Moved
                                   : TouchPhase::Stationary;
    return t;
}

bool GetKeyDown(Key key)
{
    return key != Key::None && key != Key::Count && S().keysDown[static_cast<std::size_t>(key)];
}
bool GetKey(Key key)
{
    return key != Key::None && key != Key::Count && S().keys[static_cast<std::size_t>(key)];
}
bool GetKeyUp(Key key)
{
    return key != Key::None && key != Key::Count && S().keysUp[static_cast<std::size_t>(key)];
}
bool AnyKeyDown()
{
    const State& s = S();
    // primaryDown covers the left button and touches, so a touch counts as a key too.
    return s.keysDown.any() || s.primaryDown || s.buttonsDown[1] || s.buttonsDown[2];
}
bool AnyKey()
{
    const State& s = S();
    return s.keys.any() || s.primaryHeld || s.buttons[1] || s.buttons[2];
}

const std::vector<Pointer>& Pointers()
{
    return S().pointers;
}

float DragThreshold()
{
    // About a tenth of a fingertip on a phone held sideways; scaled so that it feels the same
    // on any window size.
    constexpr float PixelsAt720 = 10.f;
    // A drawing 1080 high gives 15 pixels and one 720 high gives 10; below 216 the minimum of 3
    // applies.
    return std::max(3.f, PixelsAt720 * static_cast<float>(Screen::Height()) / 720.f);
}

void Reset()
{
    State& s = S();
    bool installed = s.installed;
    s = State{};
    // Kept over the reset, or the next BeginFrame would add the shutdown hook a second time.
    s.installed = installed;
    EventSystem::Reset();
}

}  // namespace Engine::Input
