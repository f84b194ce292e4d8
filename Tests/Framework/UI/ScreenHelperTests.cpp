// The camera-size adapter, the safe-area container and the canvas blocker.

#include "../FrameworkFixture.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/UI/CanvasBlocker.h"
#include "Framework/UI/SafeAreaContainer.h"
#include "Framework/UI/SmartAspectRatio.h"

using namespace Qel;

namespace {

// The adapted size is the old size times the default aspect, divided by an aspect between the
// default and the screen's. Fraction 1 uses the midpoint of the two, fraction 2 the screen's own.
TEST(SmartAspectRatioTest, TheNearestListedAspectSaysHowMuchOfTheCorrectionToTake)
{
    SmartAspectRatio adapter;
    const float c = 16.f / 9;
    // 16:9 itself: nothing changes.
    EXPECT_FLOAT_EQ(adapter.AdaptedSize(5, 2560, 1440), 5);
    // 2400 x 1080 (2.22): 13:6, fraction 1, takes half the way to the default width.
    float a = 2400.f / 1080;
    // In numbers: the midpoint of 2.222 and 1.778 is 2, so the size falls from 5 to about 4.44.
    // For 4:3 the midpoint is about 1.556 and the size rises to about 5.71.
    EXPECT_FLOAT_EQ(adapter.AdaptedSize(5, 2400, 1080), 5 * c / ((a + c) / 2));
    EXPECT_LT(adapter.AdaptedSize(5, 2400, 1080), 5);
    // 4:3 grows by half the correction.
    a = 4.f / 3;
    EXPECT_FLOAT_EQ(adapter.AdaptedSize(5, 2048, 1536), 5 * c / ((a + c) / 2));
    EXPECT_GT(adapter.AdaptedSize(5, 2048, 1536), 5);
    // 16:10, fraction 2, keeps the default's visible width.
    EXPECT_FLOAT_EQ(adapter.AdaptedSize(5, 1920, 1200), 5 * c / (1920.f / 1200));
    EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, a, 1, c), 5 * c / ((a + c) / 2));
    // A screen of no size is left alone.
    EXPECT_FLOAT_EQ(adapter.AdaptedSize(5, 0, 0), 5);
}

TEST_F(FrameworkTest, TheAspectAdapterSetsItsCameraOnceAndGoes)
{
    Engine::Screen::SetSize(2048, 1536);
    auto& object = Engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    // Has to be set before the adapter is added, because the adapter corrects the size it finds
    // during AddComponent. It then removes itself, so the correction is not applied a second time.
    camera.orthographicSize = 5;
    object.AddComponent<SmartAspectRatio>();
    EXPECT_GT(camera.orthographicSize, 5);
    Frames(1);
    EXPECT_EQ(object.GetComponent<SmartAspectRatio>(), nullptr);
}

TEST_F(FrameworkTest, TheSafeAreaContainerFollowsTheSafeAreaAndMayIgnoreAnAxis)
{
    Engine::Screen::SetSize(2000, 1000);
    auto& object = Engine::GameObject::Create("Safe");
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // The area is x, y, width and height in pixels, turned into anchors by the screen size: 100 /
    // 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
    SafeAreaContainer::SetSafeArea({100, 0, 1800, 1000});
    auto& safe = object.AddComponent<SafeAreaContainer>();
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
    SafeAreaContainer::SetSafeArea({0, 50, 2000, 900});
    // A later change is picked up by the next frame, without a call to the component.
    Frames(1);
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.05f);
    // An ignored axis spans the whole parent. Without the flags this area would give x anchors of
    // 0.05 and 0.9.
    safe.ignoreX = safe.ignoreY = true;
    SafeAreaContainer::SetSafeArea({100, 50, 1700, 900});
    Frames(1);
    EXPECT_EQ(rect.anchorMin, (Engine::Vec2{0, 0}));
    EXPECT_EQ(rect.anchorMax, (Engine::Vec2{1, 1}));

    auto& bare = Engine::GameObject::Create("NoRect");
    // With no RectTransform there is nothing to anchor, so the component logs an error that names
    // its object.
    bare.AddComponent<SafeAreaContainer>();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "NoRect"));
}

TEST_F(FrameworkTest, TheDesktopsSafeAreaIsTheWholeScreen)
{
    Engine::Screen::SetSize(1280, 720);
    auto a = SafeAreaContainer::SafeArea();
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 720);
}

TEST_F(FrameworkTest, ACanvasBlockerAnnouncesItsLock)
{
    std::vector<bool> locks;
    // Subscribed before the blocker exists, because adding the component already announces the
    // lock; deactivating its object announces the release.
    CanvasBlocker::OnCanvasLocked += [&locks](bool l) { locks.push_back(l); };
    auto& object = Engine::GameObject::Create("Blocker");
    object.AddComponent<CanvasBlocker>();
    object.SetActive(false);
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

}  // namespace
