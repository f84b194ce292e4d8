#pragma once
// The interface drawn for real: an offscreen display and renderer for the test program, the
// world's drawing and the interface presenter installed, and the demonstration content (the
// sample art as the build bakes it, and the demo scene) among the content roots.

#include <filesystem>
#include <memory>

#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "InterfaceFixture.h"

class DrawingTest : public InterfaceTest {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // Resizes the screen the frames are drawn to.
    static void Resize(int width, int height);
    // Runs one drawn frame and reads it back.
    static Engine::Image DrawFrame();
    // Where the pictures a person looks at are kept.
    static std::filesystem::path ShotDir();

    static std::unique_ptr<Engine::Display> display;
    static std::unique_ptr<Engine::Renderer> renderer;
};

// Within 4 in 255 on each colour channel.
::testing::AssertionResult NearColor(Engine::Color actual, Engine::Color expected, float tolerance = 4.f / 255);
