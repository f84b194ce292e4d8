/*
 * Opens the SDL window that OpenGL ES drawing goes to and closes it again. Open runs in a fixed
 * order: driver hints, the video subsystem, GL attributes, then the window, since later steps read
 * what was set before them. A Display exists only once its window does, and its destructor closes
 * the window before the video subsystem.
 */
#include "Engine/Graphics/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace Engine {

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* error)
{
    auto fail = [&](std::string message) -> std::unique_ptr<Display> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0)
        return fail(fmt::format("window size {}x{} is not a size", options.width, options.height));
    if (options.offscreen) {
        // The offscreen driver draws with EGL on the GPU or mesa; the dummy one would silently
        // fall back to a slow software renderer without premultiplied blending.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!std::getenv("SDL_VIDEODRIVER")) {
        // A window belongs on a real display; without one SDL would quietly pick a driver that
        // shows nothing, and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    // Keeps SDL from asking the X11 compositor to step aside for this window, which is its
    // default.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (options.offscreen) return fail(fmt::format("cannot start offscreen drawing: {}", SDL_GetError()));
        return fail(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = options.width, height = options.height;
    if (options.offscreen) {
        // The surface is made at the largest size first and the window shrunk after: 1280x720 with
        // a largest of 1920x1080 is created at 1920x1080, then set to 1280x720 below.
        width = std::max(width, options.largestWidth);
        height = std::max(height, options.largestHeight);
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        // Read before the video subsystem shuts down, which may change SDL's last error. No
        // Display exists yet, so the shutdown has to happen here rather than in the destructor.
        std::string message = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(message);
    }
    if (width != options.width || height != options.height) SDL_SetWindowSize(window, options.width, options.height);
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<Display> display(new Display());
    display->window_ = window;
    display->options_ = options;
    return display;
}

Display::~Display()
{
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::DrawableWidth() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // When the drawable width is reported as 0, the plain window size stands in.
    if (w == 0) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Display::DrawableHeight() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (h == 0) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Display::SetSize(int width, int height)
{
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Display::SetFullscreen(bool fullscreen)
{
    // Desktop full screen keeps the monitor's own resolution; 0 returns to a window.
    if (!options_.offscreen) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace Engine
