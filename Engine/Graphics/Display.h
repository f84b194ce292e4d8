#pragma once
// The window the game is drawn in: a resizable desktop window, full screen, or an offscreen
// surface for playtests and tests. It owns SDL's video side, so it is made before the renderer
// and goes after it.

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct DisplayOptions {
    std::string title = "Acorn Clinic";
    int width = 1280, height = 720;
    bool fullscreen = false;
    // No window on any screen: SDL's offscreen driver with EGL, for playtests and tests.
    bool offscreen = false;
    // Offscreen, the largest size the window will be given. The offscreen surface keeps the size
    // it is made with, and a window grown past it would be drawn only in part; a smaller window
    // draws into its lower left corner, which is also where its pictures are read from.
    int largestWidth = 0, largestHeight = 0;
};

class Display {
public:
    // Null, with one line in `error` that says what is wrong, when no window can be opened.
    static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* Handle() const { return window_; }
    bool Offscreen() const { return options_.offscreen; }
    // The window's size in pixels that are drawn to.
    int DrawableWidth() const;
    int DrawableHeight() const;
    void SetSize(int width, int height);
    void SetFullscreen(bool fullscreen);

private:
    Display() = default;
    SDL_Window* window_ = nullptr;
    DisplayOptions options_;
};

}  // namespace Engine
