#pragma once
// A movie shown over the whole screen while the world goes on beneath it: the splash before
// the first scene. It advances on real time and draws after everything else; when it ends (or
// cannot be played) it takes itself away. One movie at a time: a new one replaces the old.
//
//     MovieScreen::Play(file, {.background = {1, 1, 1, 1}, .scaling = MoviePlayer::Scaling::Fill});

#include <filesystem>

#include "Engine/Graphics/MoviePlayer.h"

namespace Engine {

class MovieScreen {
public:
    struct Options {
        Color background{0, 0, 0, 1};
        MoviePlayer::Scaling scaling = MoviePlayer::Scaling::Fit;
    };
    // Where the movie draws in the render phase: after the world's overlay pass.
    static constexpr int drawOrder = 3000;

    // False, with the player's error logged, when the file cannot be played.
    static bool Play(const std::filesystem::path& file, Options options);
    static bool IsPlaying();
    static void Stop();
};

}  // namespace Engine
