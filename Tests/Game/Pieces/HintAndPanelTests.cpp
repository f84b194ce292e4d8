// The hint host's timing, the panel slides and the camera sizing, as the scenes rely on them.

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/CameraAspectResizer.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Game::FingerHintController;
using Game::PanelsShowController;

class HintTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The content root is set before the host is created, so it is in place by the time a hint
        // needs its finger.
        Engine::Resources::SetRoots({ACORN_CONTENT_DIR});
        host = &Engine::GameObject::Create("Hints").AddComponent<FingerHintController>();
        ASSERT_EQ(FingerHintController::Instance(), host);
    }
    // Turns seconds into frames at 60 a second, so 5.1 s is 306 frames. Rounding matters because a
    // float product can land just under the whole number, and cutting it off would lose a frame.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Needs a hint that is playing: Playing() is null during the delay and after a stop, and it is
    // dereferenced here without a check. Tests assert on it first.
    Engine::Vec3 FingerAt() const { return host->Playing()->GetFinger()->gameObject().Position(); }
    FingerHintController* host = nullptr;
};

TEST_F(HintTest, TheLastRequestWinsAfterTheFullDelay)
{
    // The second request comes at 3 s and restarts a delay of about five seconds. At 7.9 s the
    // first request would long have been due, yet nothing plays; at 8.1 s the finger appears at
    // the second position, (2, 2, 0). The waits of 4.9 s and 5.1 s are chosen to fall on either
    // side of the delay.
    host->StartTap({1, 1, 0}, 1);
    Seconds(3);
    host->StartTap({2, 2, 0}, 1);
    Seconds(4.9f);
    EXPECT_EQ(host->Playing(), nullptr) << "the delay starts again with every request";
    Seconds(0.2f);
    ASSERT_NE(host->Playing(), nullptr);
    EXPECT_EQ(FingerAt(), (Engine::Vec3{2, 2, 0}));
    Seconds(20);
    EXPECT_TRUE(host->Playing()->IsPlaying()) << "a hint loops until stopped";
}

TEST_F(HintTest, AFingerOnATargetGoesWithItWhenTheWindowChangesItsShape)
{
    // A button placed from the screen's edges moves when the window changes its shape; the
    // finger tapping it must not stay behind, pointing at nothing.
    Engine::Screen::SetSize(1280, 720);
    auto& button = Engine::GameObject::Create("Done");
    button.SetPosition({6, -4, 0});
    // This form takes the object instead of a point, which is what lets the finger follow it
    // later. The test moves the button by hand, standing in for a layout that reacts to the new
    // size.
    host->StartTap(button, {}, 1);
    Seconds(5.1f);
    ASSERT_NE(host->Playing(), nullptr);
    EXPECT_EQ(FingerAt(), (Engine::Vec3{6, -4, 0}));
    Engine::Screen::SetSize(800, 600);
    button.SetPosition({4.5f, -4, 0});
    Seconds(0.1f);
    ASSERT_NE(host->Playing(), nullptr);
    EXPECT_EQ(FingerAt(), (Engine::Vec3{4.5f, -4, 0}));
    // Waiting on after the move checks that a later round of the tap does not jump back to the
    // position stored at the start.
    Seconds(3);
    EXPECT_EQ(FingerAt(), (Engine::Vec3{4.5f, -4, 0})) << "the tap loops where the button now is";
}

TEST_F(HintTest, StopDuringTheDelayShowsNothingAndAnEmptyPathKeepsTheHint)
{
    host->StartTap({1, 1, 0}, 1);
    Seconds(2);
    // The stop comes 2 s into the delay. Ten more seconds run well past the moment the hint was
    // due, so a request that was merely hidden would show up here.
    host->StopPlay();
    Seconds(10);
    EXPECT_EQ(host->Playing(), nullptr);
    EXPECT_FALSE(host->IsWaiting());

    host->StartTap({1, 1, 0}, 1);
    Seconds(5.1f);
    ASSERT_NE(host->Playing(), nullptr);
    // Kept alive here, so that what the host lets go of can still be asked.
    std::shared_ptr<Qel::Tutorials::FingerTutorial> tap = host->Playing()->shared_from_this();
    // A path without points is ignored instead of replacing the running hint, which is why the
    // same object must still be playing.
    host->StartDragPath({}, 1);
    EXPECT_EQ(host->Playing(), tap.get());
    host->StopPlay();
    EXPECT_EQ(host->Playing(), nullptr);
    EXPECT_FALSE(tap->HoldsFinger()) << "the finger went back to the pool";
}

TEST_F(HintTest, APausedGameHoldsTheDelay)
{
    // With the time scale at 0, ten seconds of frames add nothing to the delay. After the scale
    // returns to 1 the wait still takes its full length, which a delay on real time would not do.
    Engine::Time::SetTimeScale(0);
    host->StartDragNDrop({0, 0, 0}, {3, 0, 0}, 1);
    Seconds(10);
    EXPECT_EQ(host->Playing(), nullptr);
    Engine::Time::SetTimeScale(1);
    Seconds(5.1f);
    EXPECT_NE(host->Playing(), nullptr);
}

TEST_F(HintTest, ASecondHostInTheSceneRemovesItself)
{
    auto& other = Engine::GameObject::Create("More hints");
    // The second host takes away its own component and leaves its object, which is why the object
    // can still be queried. The frame gives the removal time to happen, and the first host stays
    // the instance.
    other.AddComponent<FingerHintController>();
    Frames(1);
    EXPECT_EQ(FingerHintController::Instance(), host);
    EXPECT_EQ(other.GetComponent<FingerHintController>(), nullptr);
}

class PanelTest : public FrameworkTest {
protected:
    Engine::UI::RectTransform& Panel()
    {
        auto& object = Engine::GameObject::Create("Panel");
        return object.AddComponent<Engine::UI::RectTransform>();
    }
    // Sets the size and works out the aspect class at once. Tests that call SetSize() alone are
    // checking that the controller notices the change by itself in the next frame.
    static void Aspect(int w, int h)
    {
        Engine::Screen::SetSize(w, h);
        PanelsShowController::Initialize();
    }
};

TEST_F(PanelTest, AspectClasses)
{
    using A = PanelsShowController::CamAspect;
    // The sizes sit on both sides of each limit: 1349/1000 is still the first class and 1350/1000
    // the second, 1649/1000 is the second and 1650/1000 the third. An ordinary 1280x720 window, at
    // about 1.78, falls in the class named aspect_21x9.
    struct Case {
        int w, h;
        A aspect;
        int inset;
    } cases[] = {{1024, 768, A::aspect_4x3, 0},          {1349, 1000, A::aspect_4x3, 0},
                 {1350, 1000, A::aspect_4x3_bigger, 60}, {1649, 1000, A::aspect_4x3_bigger, 60},
                 {1650, 1000, A::aspect_21x9, 115},      {1280, 720, A::aspect_21x9, 115}};
    for (auto& c : cases) {
        Aspect(c.w, c.h);
        EXPECT_EQ(PanelsShowController::Aspect(), c.aspect) << c.w << "x" << c.h;
        EXPECT_EQ(PanelsShowController::ShowXPosValue(), c.inset) << c.w << "x" << c.h;
    }
}

TEST_F(PanelTest, SidePanelsByScene)
{
    Aspect(1280, 720);
    auto& panel = Panel();
    // The shown position is the inset with its sign turned, so an inset of 115 gives -115. The
    // hidden position is 140, on the other side of zero.
    PanelsShowController::ShowVerticalPanel(panel, true, false);
    EXPECT_EQ(PanelsShowController::PosXShow(), -115);
    EXPECT_EQ(PanelsShowController::PosXHide(), 140);
    Frames(20);
    EXPECT_NEAR(panel.anchoredPosition.x, -115, 1e-3);

    // The scene's name decides which positions apply, so the world is torn down and one named
    // "FirstCabinet" is created. The earlier panel reference must not be used after this, hence a
    // second panel.
    Engine::World::Shutdown();
    Engine::SceneManager::CreateScene("FirstCabinet");
    auto& cabinetPanel = Panel();
    struct Case {
        int w, h, show;
    } cases[] = {{1024, 768, -60}, {1500, 1000, -60}, {1280, 720, -140}};
    for (auto& c : cases) {
        Aspect(c.w, c.h);
        PanelsShowController::ShowVerticalPanel(cabinetPanel, true, false);
        EXPECT_EQ(PanelsShowController::PosXShow(), c.show) << c.w << "x" << c.h;
    }
    // The size is still 1280x720 from the last case. With the last argument true the panel belongs
    // to the opposite side, so it shows at 115 and hides at -140.
    PanelsShowController::ShowVerticalPanel(cabinetPanel, true, true);
    EXPECT_EQ(PanelsShowController::PosXShow(), 115);
    EXPECT_EQ(PanelsShowController::PosXHide(), -140);
}

// A window that changes shape while a side panel is out: the panel moves to the new inset rather
// than staying where the old shape put it, over what the scene laid out for the new one.
TEST_F(PanelTest, AShownSidePanelFollowsTheScreenShape)
{
    Aspect(1280, 720);
    auto& panel = Panel();
    PanelsShowController::ShowVerticalPanel(panel, true, false);
    Frames(20);
    EXPECT_NEAR(panel.anchoredPosition.x, -115, 1e-3);
    // 800x600 is about 1.33, which has an inset of 0. The panel has already arrived, so it must
    // stand at 0 after a single frame.
    Engine::Screen::SetSize(800, 600);
    Frames(1);
    EXPECT_EQ(PanelsShowController::Aspect(), PanelsShowController::CamAspect::aspect_4x3);
    EXPECT_NEAR(panel.anchoredPosition.x, 0, 1e-3) << "a finger built again in this frame taps the panel's buttons";

    // One still sliding in goes on to the new inset rather than jumping.
    PanelsShowController::ShowVerticalPanel(panel, false, false);
    Frames(20);
    PanelsShowController::ShowVerticalPanel(panel, true, false);
    // Three frames in, the slide from 140 is still under way. The new shape moves its goal to
    // -115, and one frame later the panel must still be short of it, which rules out a jump; 20
    // more frames bring it there.
    Frames(3);
    Engine::Screen::SetSize(1280, 720);
    Frames(1);
    EXPECT_GT(panel.anchoredPosition.x, -115 + 1);
    Frames(20);
    EXPECT_NEAR(panel.anchoredPosition.x, -115, 1e-3);

    // A panel sent back in stays in, whatever the window does afterwards.
    PanelsShowController::ShowVerticalPanel(panel, false, false);
    Frames(20);
    // This wide shape has the shown position -115, so a controller that still counted the panel as
    // out would pull it back from 140.
    Engine::Screen::SetSize(2560, 1080);
    Frames(20);
    EXPECT_NEAR(panel.anchoredPosition.x, 140, 1e-3);
}

TEST_F(PanelTest, ANewSlideCancelsTheRunningOne)
{
    auto& panel = Panel();
    // The slide-out would switch the panel off at its end. Starting the slide-in after three
    // frames has to cancel that as well as the movement, and 30 frames are enough for a leftover
    // ending to show itself.
    PanelsShowController::ShowHorisontalPanel(panel, false, true);
    Frames(3);
    PanelsShowController::ShowHorisontalPanel(panel, true, true);
    Frames(30);
    EXPECT_TRUE(panel.gameObject().ActiveSelf()) << "the late slide-out must not switch the panel off";
    EXPECT_NEAR(panel.anchoredPosition.y, 0, 1e-3);

    // Left to finish, a slide-out does switch the object off, here with the large variant's
    // resting place at -580.
    PanelsShowController::ShowLargeHorisontalPanel(panel, false, false);
    Frames(30);
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    EXPECT_NEAR(panel.anchoredPosition.y, -580, 1e-3);
}

TEST_F(PanelTest, CameraSizeByAspect)
{
    // The ratios 2.4, 1.71 and 1.7 pick the three configured sizes 7, 6 and 5. At 1.3 and 1.0 none
    // applies, so the camera keeps the 3 it was given, and the resting size reports that same 3.
    struct Case {
        int w, h;
        float size;
    } cases[] = {{2400, 1000, 7}, {1710, 1000, 6}, {1700, 1000, 5}, {1300, 1000, 3}, {1000, 1000, 3}};
    for (auto& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        auto& object = Engine::GameObject::Create("Camera");
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.orthographicSize = 3;
        auto& resizer = object.AddComponent<Game::CameraAspectResizer>();
        resizer._for_21x9 = 7;
        resizer._for_16x9 = 6;
        resizer._for_4x3 = 5;
        Frames(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(resizer.RestingSize(), c.size) << c.w << "x" << c.h;
        // The next case needs a resizer that starts under its own screen size, so the old object
        // is destroyed and a frame is run before going on.
        Engine::Destroy(object);
        Frames(1);
    }
    auto& bare = Engine::GameObject::Create("No camera");
    bare.AddComponent<Game::CameraAspectResizer>();
    Frames(1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "CameraAspectResizer need Camera component"));
}

// A window that changes its shape mid-scene: a camera at rest takes the new shape's size in the
// same frame, one zoomed away by its scene stays, and the way back asks for the new size.
TEST_F(PanelTest, CameraSizeFollowsTheWindowShape)
{
    Engine::Screen::SetSize(1280, 720);
    auto& object = Engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    auto& resizer = object.AddComponent<Game::CameraAspectResizer>();
    resizer._for_16x9 = 5.4f;
    resizer._for_4x3 = 6.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.4f);
    // 1024x768 is about 1.33 and takes the size for 4x3, whereas 1280x720 at about 1.78 took the
    // one for 16x9. The camera stood exactly at its resting size, so it follows.
    Engine::Screen::SetSize(1024, 768);
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.4f);

    // A size of 3 differs from the resting 6.4, which marks the camera as zoomed by its scene. The
    // resizer then leaves the camera alone but still moves its resting size to 5.4.
    camera.orthographicSize = 3;
    Engine::Screen::SetSize(1280, 720);
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3);
    EXPECT_FLOAT_EQ(resizer.RestingSize(), 5.4f);
}

}  // namespace
