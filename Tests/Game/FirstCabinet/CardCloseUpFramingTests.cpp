// The card scene's close-up on the card box, played from its scene file on the screen shapes the
// game meets: the box with its cards and the doctor stand whole in the view, and the patient is
// either whole beside them or, where the screen is too narrow for all three, wholly out of it, never
// cut at the screen's edge.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_Card.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/FirstCabinetCardController.h"
#include "Tests/Game/SceneFileTest.h"

using namespace Game;

namespace {

// One screen to try and the outcome expected on it. The ratio of width to height decides how much
// of the room fits across: about 1.78 for 1280x720, 1.33 for 1024x768.
struct ScreenShape {
    int width, height;
    bool patientInView;
};

class CardCloseUpFramingTest : public SceneFileTest<FirstCabinetCardController>,
                               public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override
    {
        // The screen gets its size before the scene is loaded, so whatever the scene reads while
        // it starts already has the tested shape.
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        LoadSceneFile("FirstCabinetCard");
    }
    // What the main camera shows, in world units.
    static Engine::Rect View()
    {
        auto* camera = Engine::Camera::Main();
        float half = camera->orthographicSize;
        // The orthographic size is half the view's height, and the width follows from the screen's
        // shape. A size of 3 at 1280x720 gives a view 6 high and about 10.67 wide.
        float wide = half * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
        auto at = camera->gameObject().Position();
        return {at.x - wide, at.y - half, 2 * wide, 2 * half};
    }
    // Every picture a figure draws now, in world units.
    static Engine::Rect Drawn(Engine::SkeletonAnimation& figure)
    {
        // Drawing places the parts sized by their pictures, so collect a frame's drawing first.
        Engine::DrawList drawing;
        // The collected drawing itself is not used; the call is made for its effect on the
        // skeleton, and must come before CollectQuads.
        figure.Collect(drawing);
        std::vector<Engine::SkeletonQuad> quads;
        figure.GetSkeleton().CollectQuads(quads);
        // The limits start far beyond any real position and reversed, so the first corner replaces
        // all four.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (auto& quad : quads)
            for (auto corner : quad.corners) {
                // Corners come in the skeleton's own space. Each is moved to the world before it
                // is compared, because a mirrored or turned figure can have a different corner
                // leftmost.
                auto p = figure.gameObject().TransformPoint({corner.x, corner.y, 0});
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
            }
        return {left, bottom, right - left, top - bottom};
    }
    static Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b)
    {
        float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        // A rectangle stores sizes, not far edges, so the size is the furthest edge less the
        // nearest. Spans of 0 to 2 and 1 to 5 give x 0 and width 5.
        return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
    }
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
    }
    // A gap along one axis is enough, and touching edges count as apart. This is not the opposite
    // of Inside: a figure cut by the edge of the view fails both, which is the case the test must
    // catch.
    static bool Apart(const Engine::Rect& a, const Engine::Rect& b)
    {
        return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
    }
    static Engine::SkeletonAnimation& Patient()
    {
        // The first figure active in the hierarchy is taken as the patient, and inactive ones are
        // passed over. With none active, the exception fails the test at once.
        for (auto* child : Object("Characters").GetComponentsInChildren<Engine::SkeletonAnimation>())
            if (child->gameObject().ActiveInHierarchy()) return *child;
        throw std::runtime_error("no patient in the room");
    }
};

TEST_P(CardCloseUpFramingTest, TheBoxItsCardsAndTheDoctorAreWholeAndThePatientIsWholeOrOut)
{
    ASSERT_NE(Scene(), nullptr);
    // Waits half a second beyond the camera's move, so the view is measured at rest.
    RunFor(FirstCabinetCardController::cameraSeconds + 0.5f);
    auto view = View();
    // Without this the checks below could pass on a wide view of the whole room, where everything
    // fits anyway.
    ASSERT_LT(Engine::Camera::Main()->orthographicSize, 5) << "the camera has come close";

    auto box = Union(Part<Engine::SpriteRenderer>("CardBox/Back").Bounds(),
                     Part<Engine::SpriteRenderer>("CardBox/Front").Bounds());
    float cardsTop = -1e9f;
    for (auto* card : Object("Cards").GetComponentsInChildren<Engine::SpriteRenderer>()) {
        // The box grows to take in the cards, which may stick out of its back and front.
        box = Union(box, card->Bounds());
        cardsTop = std::max(cardsTop, card->Bounds().yMax());
    }
    EXPECT_TRUE(Inside(box, view)) << "the card box";
    // The cards are measured at rest, so the height of the lift is added to the tallest one to see
    // whether it still fits under the top of the view.
    EXPECT_LE(cardsTop + CabinetMap_Card::riseHeight, view.yMax()) << "a card lifted from the box";
    EXPECT_TRUE(Inside(Drawn(Part<Engine::SkeletonAnimation>("Doctor")), view)) << "the doctor";

    auto patient = Drawn(Patient());
    // Builds the measurements into a message when called; gtest evaluates what is streamed into an
    // expectation only if it fails.
    auto where = [&] {
        return fmt::format(
            "the patient {:.2f} to {:.2f} across and {:.2f} to {:.2f} up, in a view of {:.2f} to "
            "{:.2f} and {:.2f} to {:.2f}",
            patient.x, patient.xMax(), patient.y, patient.yMax(), view.x, view.xMax(), view.y, view.yMax());
    };
    if (GetParam().patientInView)
        EXPECT_TRUE(Inside(patient, view)) << where();
    else
        EXPECT_TRUE(Apart(patient, view)) << where();
}

INSTANTIATE_TEST_SUITE_P(Screens, CardCloseUpFramingTest,
                         ::testing::Values(ScreenShape{1280, 720, true}, ScreenShape{1024, 768, false},
                                           ScreenShape{2560, 1080, true}),
                         [](const auto& info) {
                             // Names each run by its screen, as in 1280x720. gtest needs these
                             // names to be unique and made of letters, digits and underscores, so
                             // the separator cannot be a colon or a dash.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
