/*
 * Runs camera, sprite and line components through a world step and checks the pixels that come
 * out. The fixture writes a small atlas, makes its folder the resource root and installs the
 * shared renderer, so a sprite can be loaded by path and drawn by the world itself, with no draw
 * list in the test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"
#include "GraphicsFixture.h"

namespace Engine::Testing {

class Components : public GraphicsTest {
protected:
    void SetUp() override
    {
        root = TempDir() / "content";
        std::filesystem::create_directories(root / "Art");
        ASSERT_TRUE(Solid(40, 20, {0, 0.6f, 0.2f, 1}).SavePng(root / "Art" / "Room-0.png"));
        std::ofstream(root / "Art" / "Room.json") << R"({"pages":[{"file":"Room-0.png","width":40,"height":20}],
                  "sprites":[{"name":"leaf","page":0,"x":0,"y":0,"w":20,"h":20,"pivotX":10,"pivotY":10,"ppu":100}]})";
        Resources::SetRoots({root});
        Resources::Clear();
        Graphics::Install(*renderer);
    }
    void TearDown() override
    {
        // The renderer lives on after this test, so it is detached here, and the world and the
        // loaded resources are emptied for the next one.
        Graphics::Uninstall();
        World::Shutdown();
        Resources::Clear();
    }
    Image Frame()
    {
        World::Step(1.f / 60, true);
        return renderer->ReadPixels();
    }
    std::filesystem::path root;
};

TEST_F(Components, MainCameraDrawsEnabledRenderersFromResources)
{
    auto& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 0.9f;
    camera.backgroundColor = {1, 1, 1, 1};
    cameraObject.SetPosition({1, 0, -10});

    auto& leaf = GameObject::Create("Leaf");
    auto& sprite = leaf.AddComponent<SpriteRenderer>();
    // The path is the index without its extension, then the sprite's name inside it.
    sprite.sprite = Resources::Load<Sprite>("Art/Room/leaf");
    ASSERT_TRUE(sprite.sprite);
    leaf.SetPosition({1.5f, 0, 0});
    Rect bounds = sprite.Bounds();
    // 20 px at 100 per unit are 0.2 wide with the pivot in the middle, so the left edge is 1.5 -
    // 0.1.
    EXPECT_FLOAT_EQ(bounds.x, 1.4f);
    EXPECT_FLOAT_EQ(bounds.y, -0.1f);
    EXPECT_NEAR(bounds.width, 0.2f, 1e-6f);

    auto& line = GameObject::Create("Line");
    auto& lr = line.AddComponent<LineRenderer>();
    lr.useWorldSpace = false;
    lr.positions = {{0, 0, 0}, {0, 0.5f, 0}};
    lr.color = {0.8f, 0, 0, 1};
    line.SetPosition({0.5f, 0, 0});

    Image frame = Frame();
    // The camera stands at x = 1: the leaf at 1.5 is 50 px right of the centre.
    EXPECT_TRUE(Near(frame.GetPixel(210, 90), {0, 0.6f, 0.2f, 1}));
    // The line's points are relative to its object at x = 0.5, which is 50 px left of the camera's
    // centre. Taken as world points they would land at pixel 60.
    EXPECT_TRUE(Near(frame.GetPixel(110, 70), {0.8f, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.GetPixel(160, 90), {1, 1, 1, 1}));

    leaf.SetActive(false);
    EXPECT_TRUE(Near(Frame().GetPixel(210, 90), {1, 1, 1, 1}));

    Log::ResetProblemCount();
    EXPECT_FALSE(Resources::Load<Sprite>("Art/Room/none"));
    EXPECT_FALSE(Resources::Load<Sprite>("Art/Nowhere/leaf"));
    EXPECT_EQ(Log::ProblemCount(), 2) << "each missing sprite is reported once, as missing";
}

}  // namespace Engine::Testing
