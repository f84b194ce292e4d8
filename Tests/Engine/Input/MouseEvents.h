#pragma once
// A left-button mouse event made by hand and handed to the engine, as the application hands on
// what SDL reports: a press, a release or a move at a point of the window, in pixels.

#include <SDL.h>

#include "Engine/Input/Input.h"

namespace TestInput {

inline void Mouse(Uint32 type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
    }
    Engine::Input::HandleEvent(e);
}

}  // namespace TestInput
