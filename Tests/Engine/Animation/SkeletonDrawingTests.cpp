// A figure drawn through the graphics side: pictures sized by their files and placed by their
// pivots, slots in draw order, the object's transform mirroring it, and its tint.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Graphics/CameraView.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"

namespace Engine::Testing {
namespace {

// A body 40 x 20 px on the hip, half a unit up and 0.3 to the right, and a square arm in front
// of its right end.
const char* Figure = R"({
  "skeleton": "drawn",
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 0.5}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"},
            {"name": "arm", "bone": "hip", "attachment": "arm"}],
  "skins": {"default": {
    "body": {"body": {"sprite": "Drawn/red", "x": 0.3}},
    "arm": {"arm": {"sprite": "Drawn/blue", "x": 0.45, "width": 0.1, "height": 0.1}}
  }}
})";

class SkeletonDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        display = Display::Open({.title = "tests", .width = 320, .height = 180, .offscreen = true}, &error);
        ASSERT_TRUE(display) << error;
        renderer = Renderer::Create(*display, &error);
        ASSERT_TRUE(renderer) << error;
        // Each test may run in its own process at the same time as the others.
        root = std::filesystem::temp_directory_path() / ("skeleton-drawing-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Art/Drawn");
        Paint(40, 20, {1, 0, 0, 1}).SavePng(root / "Art/Drawn/red.png");
        Paint(8, 8, {0, 0, 1, 1}).SavePng(root / "Art/Drawn/blue.png");
    }
    static void TearDownTestSuite()
    {
        Resources::Clear();
        std::filesystem::remove_all(root);
        renderer.reset();
        display.reset();
    }
    void SetUp() override
    {
        Resources::SetRoots({root});
        Resources::Clear();
        Graphics::RegisterResources();
        auto parsed = SkeletonFile::ParseSkeleton(Figure, "drawn.json");
        ASSERT_TRUE(parsed) << parsed.error;
        object = &GameObject::Create("Figure");
        figure = &object->AddComponent<SkeletonAnimation>();
        figure->SetData(parsed.value);
    }
    void TearDown() override { World::Shutdown(); }

    static Image Paint(int w, int h, Color c)
    {
        Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
        return image;
    }
    static Image Draw()
    {
        DrawList list;
        Graphics::Collect(list);
        CameraView view;
        view.orthographicSize = 0.9f;
        view.screenWidth = 320;
        view.screenHeight = 180;
        renderer->BeginFrame({1, 1, 1, 1});
        renderer->Draw(list, view);
        return renderer->ReadPixels();
    }
    // The pixel at a world point, for the camera of Draw.
    static Color At(const Image& image, float x, float y)
    {
        return image.GetPixel(static_cast<int>(160 + x * 100), static_cast<int>(90 - y * 100));
    }

    static inline std::unique_ptr<Display> display;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::filesystem::path root;
    GameObject* object = nullptr;
    SkeletonAnimation* figure = nullptr;
};

bool Is(Color c, float r, float g, float b)
{
    return std::abs(c.r - r) < 0.02f && std::abs(c.g - g) < 0.02f && std::abs(c.b - b) < 0.02f;
}

TEST_F(SkeletonDrawingTest, PicturesTakeTheirOwnSizeAtTheirPivotInDrawOrder)
{
    Image frame = Draw();
    EXPECT_TRUE(Is(At(frame, 0.15f, 0.5f), 1, 0, 0));  // inside the body, left part
    EXPECT_TRUE(Is(At(frame, 0.3f, 0.42f), 1, 0, 0));  // its pivot is its centre
    EXPECT_TRUE(Is(At(frame, 0.05f, 0.5f), 1, 1, 1));  // 40 px wide: ends at 0.1
    EXPECT_TRUE(Is(At(frame, 0.3f, 0.63f), 1, 1, 1));  // 20 px high: ends at 0.6
    EXPECT_TRUE(Is(At(frame, 0.46f, 0.5f), 0, 0, 1));  // the arm is drawn over the body
    EXPECT_TRUE(Is(At(frame, -0.3f, 0.5f), 1, 1, 1));  // nothing on the other side
}

TEST_F(SkeletonDrawingTest, TheObjectsTransformMirrorsAndTheColourTints)
{
    object->SetLocalScale({-1, 1, 1});
    figure->color = {1, 1, 1, 0.5f};
    Image frame = Draw();
    EXPECT_TRUE(Is(At(frame, -0.2f, 0.5f), 1, 0.5f, 0.5f));  // half-seen red on white
    EXPECT_TRUE(Is(At(frame, 0.2f, 0.5f), 1, 1, 1));
    EXPECT_TRUE(Is(At(frame, -0.46f, 0.5f), 0.5f, 0.25f, 0.75f));  // half blue over half red
}

TEST_F(SkeletonDrawingTest, OneFigureIsOneDrawCallPerPage)
{
    // Both pictures sit on their own textures here, so two runs; a baked figure has one page.
    DrawList list;
    Graphics::Collect(list);
    EXPECT_EQ(list.ItemCount(), 2u);
    figure->SetEnabled(false);
    DrawList none;
    Graphics::Collect(none);
    EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace Engine::Testing
