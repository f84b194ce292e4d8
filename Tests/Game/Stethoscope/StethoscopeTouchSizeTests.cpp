// The stethoscope scene played from its scene file on the screen shapes the game meets: everything
// a child has to touch is a finger wide, the remedies stay on screen and off the patient, and
// Blusette is never cut off by the close view nor hidden behind the remedies.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscopePill.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeButtonController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeCharacter.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeTray.h"
#include "Game/Scripts/Examinations/Stethoscope/ZoneController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Tests/Game/SceneFileTest.h"

using namespace Game;
using Z = StethoscopeZones;

namespace {

// The least a child's finger can hit, in units of the interface canvas (720 high).
constexpr float fingerWide = 80;

// One screen to play the scene on, in pixels, with the name of the tray layout expected for it.
struct ScreenShape {
    int width, height;
    // The tray's way of holding the remedies there.
    const char* layout;
};

// Each test below runs once for every screen shape, on the real scene file, so a change to the
// positions or sizes in that file can fail here without any change in code.
class StethoscopeTouchSizeTest : public SceneFileTest<StethoscopeController>,
                                 public ::testing::WithParamInterface<ScreenShape> {
protected:
    // The screen size is set before the file is loaded, so the scene starts out in the shape under
    // test.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        LoadSceneFile("Stethoscope");
        // A failed assertion inside LoadSceneFile only leaves that function. Without this check
        // SetUp would go on and ask for a scene that is not there.
        if (HasFatalFailure()) return;
        ASSERT_NE(Scene()->Patient(), nullptr);
    }
    static std::vector<StethoscopeButtonController*> Looks()
    {
        return Object("Canvas/VariantsPanel").GetComponentsInChildren<StethoscopeButtonController>();
    }
    // The narrower side of a collider as the main camera shows it now.
    static float Across(const Engine::Collider2D& collider)
    {
        auto bounds = collider.Bounds();
        // The camera shows twice its orthographic size in height, which fills the 720 units of the
        // canvas. At size 5 a world unit is 72 canvas units, so a finger of 80 needs a collider
        // about 1.11 units across. A closer camera makes the same collider count as wider.
        float canvasPerUnit = 720 / (2 * Engine::Camera::Main()->orthographicSize);
        return std::min(bounds.width, bounds.height) * canvasPerUnit;
    }
    static float Across(const Engine::UI::RectTransform& rect)
    {
        auto pixels = rect.ScreenRect();
        // Turns pixels into canvas units, so one limit fits all screens: 120 pixels on a screen
        // 1080 high are 80 units.
        return std::min(pixels.width, pixels.height) * 720 / static_cast<float>(Engine::Screen::Height());
    }
    // What the main camera shows, in world units.
    static Engine::Rect View()
    {
        auto* camera = Engine::Camera::Main();
        float half = camera->orthographicSize;
        // The height is fixed by the camera and the width follows the screen's shape: at size 5,
        // half the view is 6.67 units wide on 1024x768 and 8.89 on 1280x720. Things near the sides
        // are thus lost first on the narrow screen.
        float wide = half * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
        auto at = camera->gameObject().Position();
        return {at.x - wide, at.y - half, 2 * wide, 2 * half};
    }
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
    {
        // Touching edges still count as inside.
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
    }
    // The right edge of what a remedy must not cover: the marks of the listening zones and of the mouth.
    static float BodyRight()
    {
        auto* patient = Scene()->Patient();
        float right = patient->pillHeartHint->Bounds().xMax();
        for (auto& zone : patient->zones) right = std::max(right, zone->spriteRenderer->Bounds().xMax());
        return right;
    }
    static ZoneController& Zone(Z type)
    {
        for (auto& zone : Scene()->Patient()->zones)
            if (zone->type == type) return *zone;
        throw std::logic_error("no zone");
    }
    // Chooses a look, confirms it, and waits for the camera to come close, with `ill` the ill zone.
    static void ToListening(Z ill)
    {
        // Overrides the scene's own draw, and has to happen before the ill zone is listened to.
        for (auto& zone : Scene()->Patient()->zones) zone->isTarget = zone->type == ill;
        auto looks = Looks();
        // Assertions in these helpers end only the helper; the test that called it continues.
        ASSERT_FALSE(looks.empty());
        looks[0]->GetComponent<Engine::UI::Button>()->Press();
        RunFor(0.5f);
        ButtonDoneController::tapOn.Raise();
        RunFor(1);
    }
    // Listens to the ill zone and waits for what follows it to be in place.
    template <class Ready>
    static void ListenTo(Z ill, Ready ready)
    {
        // Reports the head's touch straight to the zone, so no drag has to be played.
        Zone(ill).OnTriggerEnter2D(*Part<MovableStethoscope>("Stethoscope").colliderTrigger);
        // Stops as soon as the step is ready and gives up after 1800 frames, which is 30 s at 60
        // frames a second.
        for (int i = 0; i < 60 * 30 && !ready(); ++i) Frames(1);
        ASSERT_TRUE(ready());
        // Ready can come while the camera is still moving. Across and View measure with the camera
        // as it stands, so they are only meaningful after the zoom.
        RunFor(StethoscopeController::zoomSeconds + 0.2f);
    }
};

TEST_P(StethoscopeTouchSizeTest, TheLookButtonsTheHomeButtonAndTheHeadAreAFingerWide)
{
    ASSERT_EQ(Looks().size(), 4u);
    RunFor(1);
    for (auto* look : Looks()) EXPECT_GE(Across(*look->GetComponent<Engine::UI::RectTransform>()), fingerWide);
    EXPECT_GE(Across(Part<Engine::UI::RectTransform>("Canvas/HomeButton")), fingerWide);

    ToListening(Z::HEART);
    auto& head = Part<MovableStethoscope>("Stethoscope");
    // Makes sure the camera has reached its close size first, since the head's width on screen
    // depends on it.
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->orthographicSize, Scene()->listeningCameraSize);
    EXPECT_GE(Across(*head.colliderTrigger), fingerWide);
    EXPECT_TRUE(Inside(head.colliderTrigger->Bounds(), View()));
}

TEST_P(StethoscopeTouchSizeTest, TheDoneButtonIsAFingerWide)
{
    ASSERT_FALSE(Looks().empty());
    Looks()[0]->GetComponent<Engine::UI::Button>()->Press();
    RunFor(1.5f);
    auto& done = Object("DoneButton");
    ASSERT_TRUE(done.ActiveInHierarchy());
    // This button is measured by its collider through the main camera, unlike the look buttons,
    // which lie on the canvas and are measured by their rectangle.
    auto& collider = Part<Engine::Collider2D>("DoneButton");
    EXPECT_GE(Across(collider), fingerWide);
    EXPECT_TRUE(Inside(collider.Bounds(), View()));
}

TEST_P(StethoscopeTouchSizeTest, TheRemediesAreAFingerWideOnScreenApartAndClearOfThePatient)
{
    // The heel is left out because it leads to the scratching and not to the tray.
    for (Z ill : {Z::HEART, Z::LUNGS, Z::STOMACH}) {
        // SetUp has already built the scene for the first round; the later ones need a new one, as
        // the ill zone of the last has been heard.
        if (ill != Z::HEART) {
            TearDown();
            SetUp();
        }
        ToListening(ill);
        auto& tray = Object("Tray");
        ListenTo(ill, [&] { return tray.ActiveSelf(); });
        auto* layouts = &Part<StethoscopeTray>("Tray");
        ASSERT_NE(layouts->Shown(), nullptr);
        EXPECT_EQ(layouts->Shown()->Name(), GetParam().layout);
        // The tray has to be at full scale before anything on it is measured, or the remedies
        // would seem too small.
        EXPECT_FLOAT_EQ(tray.LocalScale().x, 1);

        float body = BodyRight();
        for (auto* board : layouts->Shown()->GetComponentsInChildren<Engine::SpriteRenderer>())
            EXPECT_GT(board->Bounds().x, body);
        std::vector<Engine::Rect> spots;
        for (auto* remedy : tray.GetComponentsInChildren<MovableStethoscopePill>()) {
            auto& collider = *remedy->colliderTrigger;
            EXPECT_GE(Across(collider), fingerWide) << remedy->gameObject().Name();
            EXPECT_TRUE(Inside(collider.Bounds(), View())) << remedy->gameObject().Name();
            EXPECT_GT(remedy->_spriteRenderer->Bounds().x, body) << remedy->gameObject().Name();
            for (auto& other : spots) {
                auto mine = collider.Bounds();
                // Two rectangles are apart if one lies wholly beside, above or below the other; a
                // shared edge is allowed. Each remedy is compared with those before it, so three
                // remedies give all three pairs.
                bool apart = mine.xMax() <= other.x || other.xMax() <= mine.x || mine.yMax() <= other.y ||
                             other.yMax() <= mine.y;
                EXPECT_TRUE(apart) << remedy->gameObject().Name();
            }
            spots.push_back(collider.Bounds());
        }
        // Also guards the loop above, which would pass without a single check if no remedy were
        // found.
        EXPECT_EQ(spots.size(), 3u);
    }
}

TEST_P(StethoscopeTouchSizeTest, BlusetteIsWholeOnScreenOrOutOfItAndNeverBehindTheRemedies)
{
    auto& nurse = Object("Blusette");
    float half = StethoscopeController::nurseHalfWidth;
    auto wholeOrOut = [&] {
        auto view = View();
        float left = nurse.Position().x - half, right = nurse.Position().x + half;
        // Out of the screen means past its right edge only; standing half over either edge, or
        // beyond the left one, fails.
        return (left >= view.x && right <= view.xMax()) || left >= view.xMax();
    };
    ToListening(Z::HEART);
    RunFor(3);
    EXPECT_TRUE(wholeOrOut()) << nurse.Position().x;

    auto& tray = Object("Tray");
    ListenTo(Z::HEART, [&] { return tray.ActiveSelf(); });
    // Her place is judged only after she has had three seconds to react to the tray.
    RunFor(3);
    EXPECT_TRUE(wholeOrOut()) << nurse.Position().x;
    auto* shown = Part<StethoscopeTray>("Tray").Shown();
    ASSERT_NE(shown, nullptr);
    for (auto* board : shown->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        auto bounds = board->Bounds();
        // She may stand on either side of a board, but her width must not overlap it, whatever her
        // height on the screen.
        EXPECT_TRUE(nurse.Position().x + half <= bounds.x || nurse.Position().x - half >= bounds.xMax())
            << nurse.Position().x;
    }
}

TEST_P(StethoscopeTouchSizeTest, TheScratchingSpotIsAFingerWide)
{
    ToListening(Z::HEEL);
    auto* patient = Scene()->Patient();
    // The enabled collider is the sign that the heel step has begun; ListenTo then also waits for
    // the zoom to end.
    ListenTo(Z::HEEL, [&] { return patient->scrapingZoneCollider->Enabled(); });
    EXPECT_GE(Across(*patient->scrapingZoneCollider), fingerWide);
    EXPECT_TRUE(Inside(patient->scrapingZoneCollider->Bounds(), View()));
}

// The 4:3 screen is too narrow for a single row and expects two tiers; the two wider ones expect
// one row.
INSTANTIATE_TEST_SUITE_P(Screens, StethoscopeTouchSizeTest,
                         ::testing::Values(ScreenShape{1024, 768, "TwoTiers"}, ScreenShape{1280, 720, "OneRow"},
                                           ScreenShape{2560, 1080, "OneRow"}),
                         [](const auto& info) {
                             // The size becomes the end of the test's name, such as 1024x768.
                             // Names must differ within a suite, so no size may be listed twice.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
