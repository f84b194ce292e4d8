/*
 * Holds the one display and renderer that the drawing tests share, and the helpers that turn a
 * draw list into an image.
 */
#include "GraphicsFixture.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Engine::Testing {

// Destroyed in reverse order at exit, so the renderer goes before the display it was made from.
std::unique_ptr<Display> GraphicsTest::display;
std::unique_ptr<Renderer> GraphicsTest::renderer;

void GraphicsTest::SetUpTestSuite()
{
    // The test framework calls this for each suite that derives from the fixture; later suites in
    // the same process reuse the first renderer. For the same reason TearDownTestSuite leaves it
    // alone.
    if (renderer) return;
    std::string error;
    display = Display::Open({.title = "tests", .width = 320, .height = 180, .offscreen = true}, &error);
    ASSERT_TRUE(display) << error;
    renderer = Renderer::Create(*display, &error);
    ASSERT_TRUE(renderer) << error;
}

void GraphicsTest::TearDownTestSuite() {}

CameraView GraphicsTest::View()
{
    CameraView view;
    // This is half the visible height: 180 px / (2 x 0.9) gives the 100 pixels per unit. World
    // (0.5, 0.25) is therefore pixel (210, 65), as y runs down on the screen.
    view.orthographicSize = 0.9f;
    view.screenWidth = 320;
    view.screenHeight = 180;
    return view;
}

Image GraphicsTest::Render(const DrawList& list, Color background)
{
    renderer->BeginFrame(background);
    renderer->Draw(list, View());
    return renderer->ReadPixels();
}

Image GraphicsTest::Solid(int w, int h, Color c)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
    return image;
}

std::filesystem::path GraphicsTest::TempDir()
{
    const char* home = std::getenv("ACORN_TEST_HOME");
    // A folder for each test, since the test runner runs them side by side.
    auto dir = std::filesystem::path(home ? home : std::filesystem::temp_directory_path().string()) / "graphics" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // An existing folder is kept with its files, so a test can meet what an earlier run left
    // there.
    std::filesystem::create_directories(dir);
    return dir;
}

::testing::AssertionResult Near(Color actual, Color expected, float tolerance)
{
    bool ok = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
              std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format(
               "({:.3f} {:.3f} {:.3f} {:.3f}) is not ({:.3f} {:.3f} {:.3f} {:.3f})", actual.r, actual.g, actual.b,
               actual.a, expected.r, expected.g, expected.b, expected.a);
}

}  // namespace Engine::Testing
