#pragma once
// An offscreen display and renderer shared by the drawing tests, with helpers to draw a list
// through a camera of 100 pixels per unit and read the frame back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Texture.h"

namespace Engine::Testing {

class GraphicsTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

public:
    // A camera on the origin that shows 320 x 180 pixels at 100 per unit.
    static CameraView View();
    static Image Render(const DrawList& list, Color background = {1, 1, 1, 1});
    static Image Solid(int w, int h, Color c);
    static std::filesystem::path TempDir();

    static std::unique_ptr<Display> display;
    static std::unique_ptr<Renderer> renderer;
};

// Within a tolerance of 3 in 255 on each channel.
::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 3.f / 255);

}  // namespace Engine::Testing
