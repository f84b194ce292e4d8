#pragma once
// Plays an Ogg Theora movie over the whole screen (the splash), keeping its shape: fitted inside
// with bars of the background colour at the sides or top, or filling the screen with the
// overflow cut off. Frames are decoded as the movie's clock reaches them and shown through a
// streaming YUV texture. A missing or broken file is logged and the movie is done at once, so
// the game goes on.

#include <filesystem>
#include <memory>

#include "Engine/Core/Vector.h"

namespace Engine {

class Renderer;

class MoviePlayer {
public:
    enum class Scaling { Fit, Fill };

    MoviePlayer();
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // False (and done) when the file cannot be played.
    bool Open(const std::filesystem::path& file);
    // Advances the movie's clock and decodes the frame due.
    void Update(float seconds);
    // Clears to the background (black by default) and draws the current frame, scaled to the
    // output as set (fitted by default).
    void Draw(Renderer& renderer);
    void SetBackground(Color background);
    void SetScaling(Scaling scaling);
    void Skip();

    bool Done() const;
    int Width() const;
    int Height() const;
    float FramesPerSecond() const;
    int FramesShown() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
