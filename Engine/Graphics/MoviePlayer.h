#pragma once
// Plays an Ogg Theora movie over the whole screen (the splash), keeping its shape with bars at
// the sides or top. Frames are decoded as the movie's clock reaches them and shown through a
// streaming YUV texture. A missing or broken file is logged and the movie is done at once, so
// the game goes on.

#include <filesystem>
#include <memory>

namespace Engine {

class Renderer;

class MoviePlayer {
public:
    MoviePlayer();
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // False (and done) when the file cannot be played.
    bool Open(const std::filesystem::path& file);
    // Advances the movie's clock and decodes the frame due.
    void Update(float seconds);
    // Clears to black and draws the current frame, fitted to the output.
    void Draw(Renderer& renderer);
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
