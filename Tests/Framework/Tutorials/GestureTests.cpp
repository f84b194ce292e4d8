// The gestures' own rules: animations, lengths, holds, pauses and the figure they need.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Framework/Tutorials/FingerAnimations.h"
#include "Framework/Tutorials/Gestures/Drag.h"
#include "Framework/Tutorials/Gestures/DragNDrop.h"
#include "Framework/Tutorials/Gestures/Point.h"
#include "Framework/Tutorials/Gestures/Shake.h"
#include "Framework/Tutorials/Gestures/Swipe.h"
#include "Framework/Tutorials/Gestures/Tap.h"
#include "Framework/Tutorials/Gestures/TapNHold.h"
#include "Framework/Tutorials/Gestures/Twist.h"
#include "Framework/Tutorials/Test.h"
#include "Tests/Framework/Tutorials/TutorialFixture.h"

namespace {

using namespace Qel;
using Tutorials::FingerAnimations;
using Tutorials::FingerTutorial;
using Tutorials::FingerUtils;

// Ties three sources together: the animation enum, the lengths written in FingerUtils and the
// figure's own data. Gestures end by the constants while the skeleton plays the motions, so if the
// two drift apart a step ends too early or too late.
TEST_F(TutorialTest, TheFigureHasEveryAnimationAndItsPicturesWereBaked)
{
    // The tutorial is never played; it is created only to reach the skeleton of the finger it
    // holds.
    auto tutorial = FingerTutorial::Create(std::make_shared<Tap>(Engine::Vec3{}, false));
    const Engine::SkeletonData& data = *tutorial->GetFinger()->skeleton->Data();
    // Enumerator names double as motion names, so a value added or renamed without a motion of
    // exactly that name fails here.
    for (const auto& member : EnumMembers<FingerAnimations>::list) {
        if (member.value == FingerAnimations::None) continue;
        EXPECT_TRUE(data.FindMotion(std::string(member.name))) << member.name;
    }
    // Only these two constants are compared with the motion's real duration. The ones in the loop
    // below just have to exceed a tenth of a second, which catches a zero or a missing value but
    // not a wrong one.
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, data.FindMotion("Tap")->motion->duration);
    EXPECT_FLOAT_EQ(FingerUtils::SWIPE_ANIM_LEENGTH, data.FindMotion("Swipe_Up")->motion->duration);
    for (float length :
         {FingerUtils::TAP_DOWN_ANIM_LENGTH, FingerUtils::TAP_UP_ANIM_LENGTH, FingerUtils::SHAKE_ANIM_LENGTH,
          FingerUtils::ZOOM_ANIM_LENGTH, FingerUtils::DOUBLE_TAP_ANIM_LENGTH, FingerUtils::TWIST_ANIM_LENGTH,
          FingerUtils::POINT_ANIM_LENGTH, FingerUtils::WIPE_ANIM_LENGTH})
        EXPECT_GT(length, 0.1f);

    std::ifstream in(std::filesystem::path(ACORN_ASSET_DIR) / "Art" / "Finger.json");
    // Stops the test here, because parsing a stream that failed to open would throw and hide the
    // real reason.
    ASSERT_TRUE(in) << "the finger's atlas has not been baked";
    std::set<std::string> baked;
    auto index = nlohmann::json::parse(in);
    // The atlas lists bare sprite names while the attachments carry the folder too, so the prefix
    // is added before the two are compared.
    for (const auto& sprite : index["sprites"]) baked.insert("Finger/" + sprite["name"].get<std::string>());
    for (const auto& slot : data.skins[0].attachments)
        for (const auto& [name, attachment] : slot) EXPECT_TRUE(baked.count(attachment.sprite)) << attachment.sprite;
}

// The axis with the larger absolute difference decides, and its sign gives the direction. From
// {3,0} to {0,1} the difference is (-3, 1), so the swipe leans left; (-1, 2) leans up. A tie such
// as (1, 1) goes to the horizontal axis.
TEST_F(TutorialTest, IntervalSwipeLeansTheWayOfTheLongerAxis)
{
    struct Case {
        Engine::Vec3 from, to;
        FingerAnimations expected{};
    } cases[] = {
        {{0, 0, 0}, {1, 1, 0}, FingerAnimations::Swipe_Right_Stationary},
        {{0, 0, 0}, {-1, 2, 0}, FingerAnimations::Swipe_Up_Stationary},
        {{0, 2, 0}, {0, 0, 0}, FingerAnimations::Swipe_Down_Stationary},
        {{3, 0, 0}, {0, 1, 0}, FingerAnimations::Swipe_Left_Stationary},
    };
    for (const Case& c : cases) EXPECT_EQ(Swipe::IntervalAnimation(c.from, c.to), c.expected);

    auto swipe = std::make_shared<Swipe>(Engine::Vec3{0, 0, 0}, Engine::Vec3{2, 0, 0});
    auto tutorial = FingerTutorial::Create(swipe);
    tutorial->Play(1);
    auto& object = tutorial->GetFinger()->gameObject();
    EXPECT_EQ(tutorial->GetFinger()->skeleton->CurrentName(), "Swipe_Right_Stationary");
    // Half the length of a 2-unit move should put the hand near x = 1. The bounds of 0.5 and 1.5
    // leave room for frame rounding and for the shape of the move.
    Seconds(FingerUtils::SWIPE_ANIM_LEENGTH / 2);
    float halfway = object.Position().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.5f);
    tutorial->Pause();
    Seconds(1);
    EXPECT_FLOAT_EQ(object.Position().x, halfway) << "a paused swipe stops its move";
}

// Each step runs two loops and is checked 0.05 s, or three frames, after each should end. With a
// length of 1 s the checks would fall at 1.05 s and 2.05 s. The margin is not added twice, so a
// loop that ran late would be noticed.
TEST_F(TutorialTest, TimerGesturesPlayTheirAnimationForTheirLength)
{
    struct Case {
        std::shared_ptr<Tutorials::TutorialPrimitiveBase> step;
        const char* animation;
        float length;
    } cases[] = {
        {std::make_shared<Point>(Engine::Vec3{}, Directions::Left), "Point_Left", FingerUtils::POINT_ANIM_LENGTH},
        {std::make_shared<Twist>(Engine::Vec3{}, RotationType::CounterClockWise), "Twist_AntiClockWise",
         FingerUtils::TWIST_ANIM_LENGTH},
        {std::make_shared<Twist>(Engine::Vec3{}, RotationType::ClockWise), "Twist_ClockWise",
         FingerUtils::TWIST_ANIM_LENGTH},
        {std::make_shared<Swipe>(Engine::Vec3{}, Directions::Down), "Swipe_Down", FingerUtils::SWIPE_ANIM_LEENGTH},
    };
    for (const Case& c : cases) {
        int loops = 0;
        // The counter is captured by reference and lives for one iteration, while the step lives
        // on in the table. The step therefore has to finish both loops before the iteration ends.
        c.step->onStepCompleteCallbacks.emplace_back([&] { ++loops; });
        c.step->loops = 2;
        auto tutorial = FingerTutorial::Create(c.step);
        tutorial->Play(1);
        EXPECT_EQ(tutorial->GetFinger()->skeleton->CurrentName(), c.animation);
        Seconds(c.length + 0.05f);
        EXPECT_EQ(loops, 1) << c.animation;
        Seconds(c.length);
        EXPECT_EQ(loops, 2) << c.animation;
        // Once the last loop is over the tutorial must give the finger back without being told to
        // stop.
        EXPECT_FALSE(tutorial->HoldsFinger()) << c.animation;
    }
}

// Pausing freezes the skeleton through its time scale, but a tap's completion is counted apart
// from the animation. The callback still arrives after the normal length, unlike the swipe's move,
// which stops with the pause.
TEST_F(TutorialTest, PausedTapStillCompletesOnTime)
{
    auto tap = std::make_shared<Tap>(Engine::Vec3{}, false);
    bool done = false;
    tap->OnComplete([&] { done = true; });
    auto tutorial = FingerTutorial::Create(tap);
    tutorial->Play(1);
    tutorial->Pause();
    EXPECT_EQ(tutorial->GetFinger()->skeleton->timeScale, 0);
    Seconds(FingerUtils::TAP_ANIM_LENGTH + 0.05f);
    EXPECT_TRUE(done);
}

// A negative hold becomes a long finite one of 1000 s rather than an endless one. The step presses
// first, then rests in the idle animation; 30 s later it is far from its end, so it must be
// neither complete nor stopped.
TEST_F(TutorialTest, HoldWithNegativeDurationLastsAThousandSeconds)
{
    auto hold = std::make_shared<TapNHold>(Engine::Vec3{}, -1.f);
    EXPECT_FLOAT_EQ(hold->HoldSeconds(), 1000);
    bool done = false;
    hold->OnComplete([&] { done = true; });
    auto tutorial = FingerTutorial::Create(hold);
    tutorial->Play(1);
    EXPECT_EQ(tutorial->GetFinger()->skeleton->CurrentName(), "Tap_Down");
    Seconds(FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.2f);
    EXPECT_EQ(tutorial->GetFinger()->skeleton->CurrentName(), "Tap_Down_Idle");
    Seconds(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tutorial->IsPlaying());
}

// The step runs in three parts: press, carry, release. The delay of 5 s is set to show that it has
// no effect here: half a second after the press, a linear move of 3 units in 1 s should be near x
// = 1.5, while an obeyed delay would leave the hand at 0.
TEST_F(TutorialTest, DragAndDropPressesCarriesAndReleases)
{
    auto drag = std::make_shared<DragNDrop>(Engine::Vec3{0, 0, 0}, Engine::Vec3{3, 0, 0}, 1.f);
    drag->SetDelay(5).SetPathType(Engine::PathType::Linear);
    std::vector<int> waypoints;
    int starts = 0;
    bool done = false;
    drag->OnStart([&] { ++starts; }).OnWayPointChange([&](int i) { waypoints.push_back(i); }).OnComplete([&] {
        done = true;
    });
    auto tutorial = FingerTutorial::Create(drag);
    tutorial->Play(1);
    auto& object = tutorial->GetFinger()->gameObject();
    Seconds(FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.5f);
    EXPECT_GT(object.Position().x, 0.5f) << "the delay does not hold a drag-and-drop back";
    tutorial->Pause();
    float where = object.Position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(object.Position().x, where) << "a paused drag-and-drop stops the hand";
    tutorial->Show();
    // Show starts the step from the beginning instead of resuming it, so the wait covers a whole
    // run: one second of travel, two press lengths for the press and the release, and 0.1 s to
    // spare.
    Seconds(1 + 2 * FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(starts, 4) << "press and drag each start, and Show played the step again";
    EXPECT_FLOAT_EQ(object.Position().x, 3);
    EXPECT_FALSE(waypoints.empty());
}

}  // namespace

TEST_F(TutorialTest, TheDemonstrationChainsEveryGestureAndWaitsToBeShown)
{
    auto point = [](const char* name, Engine::Vec3 at) {
        auto& object = Engine::GameObject::Create(name);
        object.SetPosition(at);
        return Engine::Ref<Engine::GameObject>(object);
    };
    auto& object = Engine::GameObject::Create("Demo");
    // The object is inactive while the component is added, so that both arrays can be filled
    // before activation builds the tutorial. Added to an active object, the component would find
    // no points and log an error, as the bare object at the end does.
    object.SetActive(false);
    auto& demo = object.AddComponent<Tutorials::Test>();
    demo.array = {point("A", {0, 0, 0}), point("B", {2, 0, 0}), point("C", {2, 2, 0})};
    demo.array2 = {point("D", {-2, 1, 0})};
    object.SetActive(true);
    ASSERT_TRUE(demo.finger);
    const auto& steps = demo.finger->Steps();
    // An assertion that stops the test, since the fixed indexes below would otherwise read past
    // the end of a shorter chain.
    ASSERT_EQ(steps.size(), std::size_t(Tutorials::Test::stepCount));
    EXPECT_EQ(demo.finger->Loops(), Tutorials::Test::tutorialLoops);
    EXPECT_FALSE(demo.finger->IsPlaying());
    EXPECT_NE(dynamic_cast<Drag*>(steps[2].get()), nullptr);
    EXPECT_EQ(steps[2]->loops, 3);
    auto* twist = dynamic_cast<Twist*>(steps[15].get());
    ASSERT_NE(twist, nullptr);
    EXPECT_EQ(twist->rotationType, RotationType::CounterClockWise);
    EXPECT_EQ(steps[20]->loops, 5);
    EXPECT_NE(dynamic_cast<Shake*>(steps[14].get()), nullptr);

    demo.finger->Play(1);
    EXPECT_TRUE(demo.finger->IsPlaying());
    // On to the shake, which follows its point.
    for (int i = 0; i < 14; ++i) demo.finger->NextStep();
    // Play starts at index 0, so fourteen calls to NextStep land on index 14.
    EXPECT_EQ(demo.finger->ActiveStep(), steps[14].get());
    // Steps follow the point objects themselves, not positions copied when the chain was built.
    // Moving A during the shake must therefore move the finger within two frames; depth is left
    // out of the comparison.
    demo.array.front()->SetPosition({5, 4, 0});
    Frames(2);
    EXPECT_EQ(demo.finger->GetFinger()->gameObject().Position().xy(), (Engine::Vec2{5, 4}));
    // Destroying the demonstration's object in the middle of a step must also release the finger.
    Engine::Destroy(&object);
    EXPECT_FALSE(demo.finger->HoldsFinger());

    // Without its points it says so and builds nothing.
    auto& bare = Engine::GameObject::Create("Bare");
    EXPECT_FALSE(bare.AddComponent<Tutorials::Test>().finger);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "the gestures need two points"));
}
