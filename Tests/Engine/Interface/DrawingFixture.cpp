/*
 * Opens one offscreen display and renderer, shares them between tests through statics, and
 * installs the graphics and the interface presenter on them around each test. The presenter goes
 * in after the graphics and comes out before them. Resize repeats that order when it has to
 * replace the pair, and DrawFrame steps the world and reads the result back.
 */
#include "DrawingFixture.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Interface/InterfacePresenter.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"

std::unique_ptr<Engine::Display> DrawingTest::display;
// Defined after the display, so at exit it is destroyed first, before the display it was created
// from.
std::unique_ptr<Engine::Renderer> DrawingTest::renderer;

void DrawingTest::SetUpTestSuite()
{
    if (renderer) return;
    std::string error;
    display = Engine::Display::Open({.title = "tests", .width = 1280, .height = 720, .offscreen = true}, &error);
    ASSERT_TRUE(display) << error;
    renderer = Engine::Renderer::Create(*display, &error);
    ASSERT_TRUE(renderer) << error;
}

void DrawingTest::SetUp()
{
    InterfaceTest::SetUp();
    // A failed assertion in SetUpTestSuite leaves this null; stopping here keeps the lines below
    // from dereferencing it.
    ASSERT_TRUE(renderer);
    Engine::Resources::SetRoots({root, ACORN_DEMO_CONTENT, ACORN_ASSET_DIR});
    Engine::Graphics::Install(*renderer);
    Engine::UI::InterfacePresenter::Install(*renderer);
    // The renderer outlives a test, so the last one may have left it at another size, such as
    // 2560x1080.
    Resize(1280, 720);
}

void DrawingTest::TearDown()
{
    Engine::UI::InterfacePresenter::Uninstall();
    Engine::Graphics::Uninstall();
    InterfaceTest::TearDown();
}

void DrawingTest::Resize(int width, int height)
{
    if (renderer->OutputWidth() != width || renderer->OutputHeight() != height) {
        // The offscreen surface keeps the size it was made with, so a new size is a new display;
        // textures upload again to the new renderer.
        Engine::UI::InterfacePresenter::Uninstall();
        Engine::Graphics::Uninstall();
        renderer.reset();
        display.reset();
        std::string error;
        display =
            Engine::Display::Open({.title = "tests", .width = width, .height = height, .offscreen = true}, &error);
        ASSERT_TRUE(display) << error;
        renderer = Engine::Renderer::Create(*display, &error);
        ASSERT_TRUE(renderer) << error;
        Engine::Graphics::Install(*renderer);
        Engine::UI::InterfacePresenter::Install(*renderer);
    }
    Engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
}

Engine::Image DrawingTest::DrawFrame()
{
    Engine::World::Step(1.f / 60, true);
    return renderer->ReadPixels();
}

std::filesystem::path DrawingTest::ShotDir()
{
    const char* home = std::getenv("ACORN_TEST_HOME");
    auto dir = std::filesystem::path(home ? home : std::filesystem::temp_directory_path().string()) / "interface";
    std::filesystem::create_directories(dir);
    return dir;
}

::testing::AssertionResult NearColor(Engine::Color a, Engine::Color e, float tolerance)
{
    // Alpha is not compared. With a tolerance of 4/255, about 0.016, a channel of 0.50 matches
    // 0.51 but not 0.52.
    if (std::fabs(a.r - e.r) <= tolerance && std::fabs(a.g - e.g) <= tolerance && std::fabs(a.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({:.3f} {:.3f} {:.3f}) is not ({:.3f} {:.3f} {:.3f})", a.r,
                                                        a.g, a.b, e.r, e.g, e.b);
}
