/*
 * Builds SDL events by hand and pushes them onto SDL's own queue. The mouse calls share a pressed
 * flag and a last position: each mouse event stores its position, from which the next motion
 * measures its step and at which a release lands. Fingers keep no state here, so their callers
 * supply every position and delta.
 */
#include "Touch.h"

#include <SDL.h>

#include "Engine/World/Screen.h"

namespace Playtest::Touch {
namespace {
bool down = false;
float lastX = 0, lastY = 0;

Uint32 WindowId()
{
    // Without video (the player's tests) there are no windows to ask, and SDL would crash asking.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 1;
    // An offscreen window may hold neither grab nor focus; id 1, which SDL gives the first window
    // it creates, is the last resort.
    SDL_Window* w = SDL_GetGrabbedWindow();
    if (!w) w = SDL_GetKeyboardFocus();
    if (!w) w = SDL_GetMouseFocus();
    if (!w) w = SDL_GetWindowFromID(1);
    return w ? SDL_GetWindowID(w) : 1;
}

void Mouse(Uint32 type, float x, float y)
{
    SDL_Event e{};
    int px = static_cast<int>(x * static_cast<float>(Engine::Screen::Width()));
    int py = static_cast<int>(y * static_cast<float>(Engine::Screen::Height()));
    if (type == SDL_MOUSEMOTION) {
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId();
        e.motion.x = px;
        e.motion.y = py;
        // Both ends are cut to whole pixels before subtracting, so the steps add up to the
        // distance travelled: at width 1000, going from 0.25 to 0.5 gives x 500 and xrel 250.
        e.motion.xrel = px - static_cast<int>(lastX * static_cast<float>(Engine::Screen::Width()));
        e.motion.yrel = py - static_cast<int>(lastY * static_cast<float>(Engine::Screen::Height()));
        e.motion.state = down ? SDL_BUTTON_LMASK : 0;
    } else {
        e.button.type = type;
        e.button.windowID = WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = px;
        e.button.y = py;
    }
    SDL_PushEvent(&e);
    lastX = x;
    lastY = y;
}

void Finger(Uint32 type, std::int64_t finger, float x, float y, float dx, float dy)
{
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    e.tfinger.windowID = WindowId();
    SDL_PushEvent(&e);
}

void Window(Uint8 kind, int a = 0, int b = 0)
{
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    SDL_PushEvent(&e);
}
}  // namespace

void Down(float x, float y)
{
    if (down) Up();
    // Sent while `down` is still false, so this motion carries no held button: the pointer hovers
    // to the place first, and the jump there does not read as a drag.
    Mouse(SDL_MOUSEMOTION, x, y);
    down = true;
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
}

void MoveTo(float x, float y)
{
    Mouse(SDL_MOUSEMOTION, x, y);
}

void Up()
{
    // A release without a press sends nothing, so Up may be called at any time.
    if (!down) return;
    down = false;
    Mouse(SDL_MOUSEBUTTONUP, lastX, lastY);
}

bool IsDown()
{
    return down;
}

void FingerDown(std::int64_t finger, float x, float y)
{
    Finger(SDL_FINGERDOWN, finger, x, y, 0, 0);
}
void FingerMove(std::int64_t finger, float x, float y, float dx, float dy)
{
    Finger(SDL_FINGERMOTION, finger, x, y, dx, dy);
}
void FingerUp(std::int64_t finger, float x, float y)
{
    Finger(SDL_FINGERUP, finger, x, y, 0, 0);
}

void Key(int sdlKeycode)
{
    // Press and release are queued in the same call, so a key cannot be held down across frames.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.key.type = type;
        e.key.windowID = WindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sdlKeycode;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
        SDL_PushEvent(&e);
    }
}

void Pause()
{
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
}

void Resume()
{
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
}

void Resize(int width, int height)
{
    // When no window has this id, only the event goes out, still carrying the new size.
    if (SDL_Window* w = SDL_GetWindowFromID(WindowId())) SDL_SetWindowSize(w, width, height);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, width, height);
}

}  // namespace Playtest::Touch
