/*
 * Writes short movies of flat colours, plays them and checks the picture at chosen times.
 * MoviePlayer is driven by hand with Update and Draw, while MovieScreen is started once and then
 * moves on with the world's steps. Colours are compared with wide bounds, since video coding does
 * not keep them exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/MoviePlayer.h"
#include "Engine/Graphics/MovieScreen.h"
#include "Engine/World/World.h"
#include "GraphicsFixture.h"
#include "TestMovie.h"

namespace Engine::Testing {

class Movie : public GraphicsTest {};

TEST_F(Movie, PlaysItsFramesFullScreenInTimeAndEnds)
{
    const Yuv red{81, 90, 240}, blue{41, 240, 110};
    auto file = TempDir() / "splash.ogv";
    std::vector<Yuv> frames(5, red);
    // Adds five blue frames behind the five red ones. At 10 frames per second red lasts until 0.5
    // s and blue until 1 s.
    frames.resize(10, blue);
    WriteMovie(file, frames);

    MoviePlayer movie;
    ASSERT_TRUE(movie.Open(file));
    EXPECT_EQ(movie.Width(), 64);
    EXPECT_FLOAT_EQ(movie.FramesPerSecond(), 10);
    movie.Update(0);
    movie.Draw(*renderer);
    Image frame = renderer->ReadPixels();
    Color c = frame.GetPixel(160, 90);
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.b, 0.25f);
    // 64 x 48 fitted to 320 x 180: 240 wide, black bars at the sides.
    EXPECT_TRUE(Near(frame.GetPixel(20, 90), {0, 0, 0, 1}));
    // The picture spans x from 40 to 280, so 20 lies in the left bar and 60 inside the picture.
    EXPECT_GT(frame.GetPixel(60, 90).r, 0.8f);

    // 0.6 s is past the change of colour but before the end.
    movie.Update(0.6f);
    EXPECT_FALSE(movie.Done());
    movie.Draw(*renderer);
    c = renderer->ReadPixels().GetPixel(160, 90);
    EXPECT_GT(c.b, 0.8f);
    EXPECT_LT(c.r, 0.25f);

    for (int i = 0; i < 10 && !movie.Done(); ++i) movie.Update(0.1f);
    EXPECT_TRUE(movie.Done());
}

TEST_F(Movie, MissingOrBrokenFileIsLoggedAndDoneAtOnce)
{
    auto broken = TempDir() / "broken.ogv";
    std::FILE* out = std::fopen(broken.c_str(), "wb");
    std::fputs("this is not a movie", out);
    std::fclose(out);
    for (const auto& file : {TempDir() / "none.ogv", broken}) {
        Log::ResetProblemCount();
        MoviePlayer movie;
        EXPECT_FALSE(movie.Open(file));
        EXPECT_TRUE(movie.Done());
        EXPECT_EQ(Log::ProblemCount(), 1);
        // A player that failed to open can still be updated and drawn, and gives a black screen.
        movie.Update(1);
        movie.Draw(*renderer);
        EXPECT_TRUE(Near(renderer->ReadPixels().GetPixel(160, 90), {0, 0, 0, 1}));
    }
}

TEST_F(Movie, ASplashFillsTheScreenOnItsBackgroundAndTheScreenTakesItselfAway)
{
    const Yuv red{81, 90, 240};
    auto file = TempDir() / "fill.ogv";
    WriteMovie(file, std::vector<Yuv>(5, red));

    MoviePlayer movie;
    movie.SetBackground({1, 1, 1, 1});
    movie.SetScaling(MoviePlayer::Scaling::Fill);
    // What the player was told survives opening a movie, and shows before the first frame.
    ASSERT_TRUE(movie.Open(file));
    movie.Draw(*renderer);
    EXPECT_TRUE(Near(renderer->ReadPixels().GetPixel(160, 90), {1, 1, 1, 1}));
    movie.Update(0);
    movie.Draw(*renderer);
    // 64 x 48 filling 320 x 180: no bars, the top and bottom cut off.
    Image frame = renderer->ReadPixels();
    // The scale is 320 / 64 = 5, which makes the picture 240 high and cuts 30 px off at the top
    // and bottom.
    EXPECT_GT(frame.GetPixel(2, 90).r, 0.8f);
    EXPECT_GT(frame.GetPixel(317, 2).r, 0.8f);

    Graphics::Install(*renderer);
    ASSERT_TRUE(MovieScreen::Play(file, {.background = {1, 1, 1, 1}, .scaling = MoviePlayer::Scaling::Fill}));
    EXPECT_TRUE(MovieScreen::IsPlaying());
    World::Step(0.1f, true);
    EXPECT_GT(renderer->ReadPixels().GetPixel(2, 90).r, 0.8f);
    // Five frames last half a second; the limit of 20 steps stops the loop if the screen never
    // ends.
    for (int i = 0; i < 20 && MovieScreen::IsPlaying(); ++i) World::Step(0.1f, false);
    EXPECT_FALSE(MovieScreen::IsPlaying());
    // One more step after the screen has gone, to show that the world runs on without it.
    World::Step(0.1f, false);

    // A file that cannot be played never starts.
    Log::ResetProblemCount();
    EXPECT_FALSE(MovieScreen::Play(TempDir() / "none.ogv", {}));
    EXPECT_FALSE(MovieScreen::IsPlaying());
    EXPECT_EQ(Log::ProblemCount(), 1);
    Graphics::Uninstall();
    World::Shutdown();
}

}  // namespace Engine::Testing
