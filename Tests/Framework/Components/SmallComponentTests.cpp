// Alignment to the camera's view, and the components that retire scene objects.

#include <gtest/gtest.h>

#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Components/Alignment.h"
#include "Framework/Components/DestroyWithDelay.h"
#include "Framework/Components/ObsoletedTemplateComponent.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Qel::Alignment;
using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

// The camera sits one unit off the origin in x, so a result that ignored the camera's position
// would show up as wrong.
class AlignmentTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the scene Test in which the camera object is then created.
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(1920, 1080);
        auto& object = Engine::GameObject::Create("Main Camera");
        object.SetPosition({1, 0, -10});
        camera = &object.AddComponent<Engine::Camera>();
    }
    Engine::Camera* camera = nullptr;
};

// At 16:9 and size 5.4 the view is 19.2 by 10.8 units about the camera at (1, 0).
TEST_F(AlignmentTest, PlacesAtEdgesAndCentreAndKeepsDepth)
{
    struct Case {
        H h = H::left;
        V v = V::top;
        float xOffset = 0, yOffset = 0;
        Engine::Vec3 expected;
    } cases[] = {
        {H::left, V::top, 0.5f, -0.5f, {-8.1f, 4.9f, 3}},
        {H::right, V::bottom, 0, 0, {10.6f, -5.4f, 3}},
        {H::center, V::center, 1, 1, {2, 1, 3}},
        {H::centerRelative, V::centerRelative, 0.5f, -1, {5.8f, -5.4f, 3}},
        {H::none, V::none, 4, 4, {7, 7, 3}},
    };
    for (const Case& c : cases) {
        // Left with offset 0.5 gives 1 - 9.6 + 0.5 = -8.1. The relative centre reads its offset as
        // a share of the half view instead: 1 + 0.5 * 9.6 = 5.8.
        Engine::Vec3 p = Alignment::CalculatePosition({7, 7, 3}, camera, c.h, c.v, c.xOffset, c.yOffset);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_EQ(p.z, 3);
        // The inverse must give back the offsets that went in. With none the position was left
        // alone, so 0 comes back and not the 4 passed in.
        Engine::Vec2 back = Alignment::CalculateOffsetForPosition(p, camera, c.h, c.v);
        EXPECT_NEAR(back.x, c.h == H::none ? 0 : c.xOffset, 1e-4f);
        EXPECT_NEAR(back.y, c.v == V::none ? 0 : c.yOffset, 1e-4f);
    }
    // Without a camera the position comes back unchanged.
    EXPECT_EQ(Alignment::CalculatePosition({7, 7, 3}, nullptr, H::left, V::top, 0, 0), (Engine::Vec3{7, 7, 3}));
}

TEST_F(AlignmentTest, RelativeOverridesTheModes)
{
    auto& object = Engine::GameObject::Create("Badge");
    // Kept inactive while the fields are filled, so the alignment made on activation sees them
    // all.
    object.SetActive(false);
    auto* alignment = &object.AddComponent<Alignment>();
    // Relative wins over hAlign: offset 1 is a whole half view, 1 + 9.6 = 10.6, where left would
    // have given -7.6.
    alignment->relative = true;
    alignment->hAlign = H::left;
    alignment->xOffset = 1;
    alignment->yOffset = 1;
    object.SetActive(true);
    EXPECT_NEAR(object.Position().x, 10.6f, 1e-4f);
    EXPECT_NEAR(object.Position().y, 5.4f, 1e-4f);
}

TEST_F(FrameworkTest, ObsoletedObjectSaysSoAndGoesOff)
{
    auto& object = Engine::GameObject::Create("OldLamp");
    object.AddComponent<Qel::Utility::ObsoletedTemplateComponent>().comment = "use the new lamp";
    Frames(1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Game object OldLamp on scene Test are obsoleted: use the new lamp"));
    EXPECT_FALSE(object.ActiveSelf());

    auto& leaf = Engine::GameObject::Create("Leaf");
    auto* destroy = &leaf.AddComponent<Qel::Utility::DestroyWithDelay>();
    destroy->seconds = 1;
    Engine::Ref<Engine::GameObject> ref = &leaf;
    // Called by hand so the one-second delay starts before any frame; 0.9 s falls short of it and
    // 1.1 s is past it.
    destroy->OnStart();
    RunFor(0.9f);
    EXPECT_TRUE(ref);
    RunFor(0.2f);
    EXPECT_FALSE(ref);
}

}  // namespace
