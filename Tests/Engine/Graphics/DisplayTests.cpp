// The offscreen display as the playtest uses it: a window that changes its size during the run.

#include <gtest/gtest.h>

#include <utility>

#include "GraphicsFixture.h"

namespace {

using Engine::Testing::Near;

// The offscreen surface keeps the size it was made with: every size up to the largest one asked
// for must be drawn and read back whole, corner to corner.
TEST(OffscreenDisplay, EverySizeUpToTheLargestIsDrawnWhole)
{
    std::string error;
    auto display = Engine::Display::Open(
        {.title = "tests", .width = 160, .height = 90, .offscreen = true, .largestWidth = 200, .largestHeight = 150},
        &error);
    ASSERT_TRUE(display) << error;
    auto renderer = Engine::Renderer::Create(*display, &error);
    ASSERT_TRUE(renderer) << error;
    const Engine::Color red{1, 0, 0, 1};
    for (auto [w, h] : {std::pair{160, 90}, {200, 150}, {120, 150}, {200, 60}}) {
        display->SetSize(w, h);
        renderer->BeginFrame(red);
        Engine::Image frame = renderer->ReadPixels();
        ASSERT_EQ(frame.Width(), w);
        ASSERT_EQ(frame.Height(), h);
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_TRUE(Near(frame.GetPixel(x, y), red)) << w << "x" << h << " at " << x << "," << y;
    }
}

}  // namespace
