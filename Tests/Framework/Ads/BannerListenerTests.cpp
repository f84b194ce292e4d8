// The banner listeners: the size and anchor they hear, and the collider laid over the banner.

#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Ads/BannerListener.h"
#include "Framework/Ads/BannerPannelCollider.h"
#include "Framework/UI/ServiceFade.h"
#include "Tests/Framework/Ads/AdsFixture.h"

using Ads::AdsManager;
using Engine::BannerPosition;

namespace {

void Enter(const std::string& scene)
{
    // The scene changes while the screen is dark, between a fade to 1 and a fade back to 0, as the
    // banner's listeners would meet it in play.
    Qel::ServiceFade::FadeScreen(1.f, 0.f, nullptr);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(scene));
    Qel::ServiceFade::FadeScreen(0.f, 0.f, nullptr);
}

TEST(BannerListenerAnchors, EachPositionHasItsAnchorAndTheRestTheCorner)
{
    struct Case {
        BannerPosition position{};
        Engine::Vec2 anchor;
    };
    // The last two rows are numbers outside the six named positions; they fall back to {0, 0}, the
    // same anchor as BottomLeft.
    const Case cases[] = {{BannerPosition::TopCenter, {0.5f, 1}},   {BannerPosition::TopLeft, {0, 1}},
                          {BannerPosition::TopRight, {1, 1}},       {BannerPosition::BottomCenter, {0.5f, 0}},
                          {BannerPosition::BottomLeft, {0, 0}},     {BannerPosition::BottomRight, {1, 0}},
                          {static_cast<BannerPosition>(6), {0, 0}}, {static_cast<BannerPosition>(9), {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(Ads::BannerListener::AnchorOf(c.position), c.anchor);
}

TEST_F(AdsTest, TheColliderCoversTheBannerAndShrinksWhenItHides)
{
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 3.6f;  // 100 pixels a unit at 720
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("InitScene"));
    Built();

    auto& object = Engine::GameObject::Create("BannerBlocker");
    // Kept inactive until both components are on it, so the listener does not become active before
    // its box exists.
    object.SetActive(false);
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    object.AddComponent<Ads::BannerPannelCollider>();
    object.SetActive(true);
    // Hidden in the start-up scene: nothing to cover.
    EXPECT_EQ(box.size, (Engine::Vec2{0, 0}));

    Enter("MainMenu");
    ASSERT_TRUE(AdsManager::GetBannerVisible());
    auto px = AdsManager::GetBannerSizeInPX();
    // A height of zero would let the size checks below pass on an empty box.
    ASSERT_GT(px.y, 0);
    float w = px.x / 100, h = px.y / 100;
    // The margin is a tenth of the height on each side. A banner of 320 by 50 pixels is 3.2 by 0.5
    // units and gets a box of 3.3 by 0.6.
    EXPECT_NEAR(box.size.x, w + h * 0.2f, 1e-3f);
    EXPECT_NEAR(box.size.y, h * 1.2f, 1e-3f);
    // At the bottom centre the box grows upwards from the screen's lower edge.
    EXPECT_NEAR(box.offset.x, 0, 1e-4f);
    // The object sits on the screen edge, so half the height moves the box's centre to the middle
    // of the banner.
    EXPECT_NEAR(box.offset.y, h / 2, 1e-4f);
    EXPECT_NEAR(object.Position().x, 0, 1e-4f);
    EXPECT_NEAR(object.Position().y, -3.6f, 1e-4f);

    AdsManager::SetBannerPosition(BannerPosition::TopRight);
    AdsManager::HideSmallBanner();
    // Hiding empties the box, so it covers nothing until the banner is shown again.
    EXPECT_EQ(box.size, (Engine::Vec2{0, 0}));
    AdsManager::ShowSmallBanner();
    // From the top right corner the box grows left and down, so both offsets turn negative.
    EXPECT_NEAR(box.offset.x, -w / 2, 1e-4f);
    EXPECT_NEAR(box.offset.y, -h / 2, 1e-4f);
    // Half of 1280 pixels at 100 a unit is 6.4, and half of 720 is 3.6.
    EXPECT_NEAR(object.Position().x, 6.4f, 1e-4f);
    EXPECT_NEAR(object.Position().y, 3.6f, 1e-4f);

    // A disabled listener hears nothing more.
    object.GetComponent<Ads::BannerPannelCollider>()->SetEnabled(false);
    // An enabled listener would set the size to zero here, as it did above; the old size remaining
    // shows that the call was not heard.
    AdsManager::HideSmallBanner();
    EXPECT_GT(box.size.x, 0);
}

}  // namespace
