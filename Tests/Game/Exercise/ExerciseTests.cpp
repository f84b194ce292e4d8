// The exercise circuit: the circling and tapping detectors, the fill pattern the six exercise
// scenes share with their own constants, the figures' speed bands, the crossbar's checkpoints,
// the coach's cheers and the rest scene's fanning.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/BlusetteController.h"
#include "Game/Scripts/Exercise/BlusetteRestController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Exercise/FitnnessEquipmentTypes.h"
#include "Game/Scripts/Exercise/HollinBikeController.h"
#include "Game/Scripts/Exercise/HollinHoopController.h"
#include "Game/Scripts/Exercise/HollinJumpBallController.h"
#include "Game/Scripts/Exercise/HollinJumpRopeController.h"
#include "Game/Scripts/Exercise/HollinLadderController.h"
#include "Game/Scripts/Exercise/HollinRestController.h"
#include "Game/Scripts/Exercise/HollinRestSceneController.h"
#include "Game/Scripts/Exercise/HollinRunnerTrackController.h"
#include "Game/Scripts/Exercise/HoopController.h"
#include "Game/Scripts/Exercise/JumpBallController.h"
#include "Game/Scripts/Exercise/JumpRopeController.h"
#include "Game/Scripts/Exercise/LadderController.h"
#include "Game/Scripts/Exercise/RunnerTrackController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// A point of a circle round (0.5, 0.5) in the viewport; counter-clockwise as the angle grows.
Engine::Vec2 OnCircle(float turn, float radius = 0.2f)
{
    // The angle is counted in whole turns, so 0.25 becomes pi/2 and, at the default radius, gives
    // the point (0.5, 0.7). Callers can let the turn grow past 1 or go below 0, since cosine and
    // sine wrap round.
    float a = turn * 2 * std::numbers::pi_v<float>;
    return {0.5f + radius * std::cos(a), 0.5f + radius * std::sin(a)};
}

// Works without scene files: a test adds the components it needs to bare objects, then raises the
// static gesture events by hand and reads the state that results. Because those events belong to
// classes and not to instances, a scene can be driven without its figure, and a figure without a
// finger on the screen.
class ExerciseTest : public FrameworkTest {
protected:
    template <class T>
    T& Add(const char* name)
    {
        // Every call makes a new object, so two components added this way sit side by side and do
        // not share one. A test that needs them linked has to set the references itself.
        return GameObject::Create(name).AddComponent<T>();
    }
    // Counts the announcements of one scene class's value event.
    template <class Scene>
    void Follow()
    {
        // The event is static, so this hears the value from whichever instance of the scene class
        // raises it. The lambda writes into the fixture through `this`, and the listener object is
        // handed over as the subscription's owner.
        Scene::filledValueChanged.Add(&listener, [this](float v) {
            ++announced;
            last = v;
        });
    }

    // Made by a member initialiser, so it exists once the fixture is constructed, before SetUp
    // runs.
    GameObject& listener = GameObject::Create("Listener");
    int announced = 0;
    float last = -1;
};

// Feeds the detector by hand through AddPoint, so the positions are exact and need no camera or
// screen. The event counter runs on through the whole test, which is why the clockwise part still
// expects 20.
TEST_F(ExerciseTest, ACircleCountsOnlyCounterClockwiseAndOnlyOnceTheWindowIsFull)
{
    auto& detector = Add<CircleGestureDetection>("Detector");
    int events = 0;
    CircleGestureDetection::correctMovement.Add(&listener, [&] { ++events; });
    Frames(1);

    // Uneven steps, as a hand draws: one and a half turns counter-clockwise.
    float turn = 0;
    // The turn grows inside the call, so each point lies 0.03 or 0.05 of a turn beyond the one
    // before it. The test for direction must therefore not depend on even spacing.
    for (int i = 0; i < 29; ++i) detector.AddPoint(OnCircle(turn += (i % 3 == 0 ? 0.05f : 0.03f)));
    EXPECT_EQ(events, 0) << "29 positions are not a window yet";
    for (int i = 0; i < 20; ++i) detector.AddPoint(OnCircle(turn += (i % 2 ? 0.04f : 0.025f), 0.2f + 0.01f * (i % 3)));
    // The 30th position completes the first window, so the 20 points after the first 29 give 20
    // events: one for the 30th and one for each of the 19 that follow.
    EXPECT_EQ(events, 20) << "every drag event keeps a full, valid window";
    // 49 points went in and 30 are kept, so the window slides along with the finger instead of
    // starting afresh after an event.
    EXPECT_EQ(detector.mousePoints.size(), 30u);

    // Lifting the finger and starting again empties the window.
    Engine::Gestures::dragStart.Raise(Engine::Gesture{});
    EXPECT_TRUE(detector.mousePoints.empty());

    // Starts from an empty window, so the last 31 of these 60 points are judged against a full
    // one. All 31 must be refused, not just the 29 that come too early.
    for (int i = 0; i < 60; ++i) detector.AddPoint(OnCircle(-0.035f * i));
    EXPECT_EQ(events, 20) << "a clockwise circle raises nothing";

    // Standing still passes: a zero turn is within the tolerance.
    EXPECT_TRUE(CircleGestureDetection::TurnsCounterClockwise(std::vector<Engine::Vec2>(30, {0.3f, 0.3f})));
}

TEST_F(ExerciseTest, TheCrossProductLinesStayOutOfTheLogUnlessAskedFor)
{
    std::vector<Engine::Vec2> window;
    window.reserve(30);
    // 30 points 0.03 of a turn apart span 0.87 of a circle, a window that the check accepts.
    for (int i = 0; i < 30; ++i) window.push_back(OnCircle(0.03f * i));
    CircleGestureDetection::TurnsCounterClockwise(window);
    EXPECT_TRUE(lines.empty());
    CircleGestureDetection::TurnsCounterClockwise(window, true);
    ASSERT_FALSE(lines.empty());
    // A reverse search that starts at index 0 can match only at the very beginning, so a result of
    // 0 means that the line starts with this prefix.
    EXPECT_EQ(lines.front().text.rfind("CrossProd: ", 0), 0u);
    EXPECT_EQ(lines.back().text, "Clockwise circular mouse movement detected!");
}

TEST_F(ExerciseTest, EveryPieceOfEquipmentOpensItsOwnExercise)
{
    using T = FitnnessEquipmentTypes;
    EXPECT_EQ(ExerciseScene(T::CROSSBAR), Scenes::HollinExerciseCrossbar);
    EXPECT_EQ(ExerciseScene(T::ROAD), Scenes::HollinExerciseRunningTrack);
    EXPECT_EQ(ExerciseScene(T::BYKE), Scenes::HollinExerciseByke);
    EXPECT_EQ(ExerciseScene(T::RINGS), Scenes::HollinExerciseHoop);
    EXPECT_EQ(ExerciseScene(T::BALL), Scenes::HollinExerciseJumpBall);
    EXPECT_EQ(ExerciseScene(T::ROPE), Scenes::HollinExerciseJumpRope);
    // A value outside the six pieces yields an empty optional, so the caller has to check before
    // it opens a scene.
    EXPECT_EQ(ExerciseScene(static_cast<T>(6)), std::nullopt);
}

TEST_F(ExerciseTest, TheRopeFillsOnThe101stTapSpeaksOnThe20thAndEndsOnce)
{
    // No JumpRopeController is added: the scene listens to that class's static tapOn, which the
    // test raises itself.
    auto& scene = Add<HollinJumpRopeController>("Scene");
    Follow<HollinJumpRopeController>();
    Frames(1);
    for (int i = 0; i < 19; ++i) JumpRopeController::tapOn.Raise();
    EXPECT_FALSE(scene.Fill().HintPlayed());
    JumpRopeController::tapOn.Raise();
    EXPECT_TRUE(scene.Fill().HintPlayed()) << "the progress voice comes with the 20th tap";
    // Counting from 20 keeps the index equal to the taps already made, so the loop stops with 100
    // in all.
    for (int i = 20; i < 100; ++i) JumpRopeController::tapOn.Raise();
    EXPECT_FALSE(scene.Fill().Finished()) << "a 32-bit sum of 100 steps falls just short of 1";
    JumpRopeController::tapOn.Raise();
    EXPECT_TRUE(scene.Fill().Finished());
    // 101 steps of 0.01 would come to about 1.01, so the value is held at 1 when the indicator
    // fills.
    EXPECT_FLOAT_EQ(scene.Fill().Value(), 1);
    int before = announced;
    for (int i = 0; i < 5; ++i) JumpRopeController::tapOn.Raise();
    EXPECT_EQ(announced, before) << "taps after the end change nothing";
}

// A valid circle step is worth 0.001, a tenth of a rope tap, so the same rounding shows at a
// larger scale: 500 steps stay just short of 0.5 and 1000 just short of 1, and one more step is
// needed each time.
TEST_F(ExerciseTest, TheBikeFillsOnThe1001stValidCircleStep)
{
    auto& scene = Add<HollinBikeController>("Scene");
    Frames(1);
    for (int i = 0; i < 500; ++i) CircleGestureDetection::correctMovement.Raise();
    EXPECT_FALSE(scene.Fill().HintPlayed());
    CircleGestureDetection::correctMovement.Raise();
    EXPECT_TRUE(scene.Fill().HintPlayed()) << "the progress voice at 0.5 comes with the 501st";
    for (int i = 501; i < 1000; ++i) CircleGestureDetection::correctMovement.Raise();
    EXPECT_FALSE(scene.finished);
    CircleGestureDetection::correctMovement.Raise();
    EXPECT_TRUE(scene.finished);
    EXPECT_TRUE(scene.Fill().Finished());
}

// Each scene's pause: how long until the first decay step, and what it costs.
struct DecayCase {
    const char* name;
    std::function<void()> gesture;
    // A reference to the scene's live fill, so Value() shows the decay as frames pass. The scene
    // must outlive the case.
    const ExerciseFill& fill;
    // What one gesture adds. The test uses it to choose how many gestures to make.
    float step;
    float period;
    float decay;
};

TEST_F(ExerciseTest, APauseCostsEachSceneItsOwnDecayAfterItsOwnPeriod)
{
    // All five scenes live in the same world, but each case raises its own scene's event, and the
    // others are still empty or already drained while it runs.
    auto& bike = Add<HollinBikeController>("Bike");
    auto& hoop = Add<HollinHoopController>("Hoop");
    auto& rope = Add<HollinJumpRopeController>("Rope");
    auto& track = Add<HollinRunnerTrackController>("Track");
    auto& ball = Add<HollinJumpBallController>("Ball");
    std::vector<DecayCase> cases{
        {"bike", [] { CircleGestureDetection::correctMovement.Raise(); }, bike.Fill(), 0.001f, 0.3f, 0.01f},
        {"hoop", [] { HoopController::tapOn.Raise(); }, hoop.Fill(), 0.001f, 3, 0.1f},
        {"rope", [] { JumpRopeController::tapOn.Raise(); }, rope.Fill(), 0.01f, 1, 0.1f},
        {"track", [] { RunnerTrackController::tapOn.Raise(); }, track.Fill(), 0.01f, 3, 0.1f},
        {"ball", [] { JumpBallController::tapOn.Raise(); }, ball.Fill(), 0.01f, 1, 0.1f},
    };
    Frames(1);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough to outlast one decay step, and past the progress voice of the tap scenes.
        int gestures = c.step < 0.005f ? 300 : 30;
        // Both counts bring the fill to about 0.3: 300 steps of 0.001 or 30 of 0.01. They are
        // raised without a frame between them, so no pause is measured until RunFor.
        for (int i = 0; i < gestures; ++i) c.gesture();
        float full = c.fill.Value();
        RunFor(c.period - 0.05f);
        EXPECT_FLOAT_EQ(c.fill.Value(), full) << "no decay before a whole period";
        RunFor(0.1f);
        // By now a period and 0.05 s have passed, enough for one decay step and too little for
        // two, even with the bike's 0.3 s. The bike goes from 0.3 to 0.29, the hoop from 0.3 to
        // 0.2. The tolerance takes in the rounding of the summed steps.
        EXPECT_NEAR(c.fill.Value(), full - c.decay, 1e-4f);
        // Draining to empty lets the progress voice come again.
        RunFor(c.period * (full / c.decay + 1));
        // The wait covers every step from the full value plus a spare period: 12 s for the hoop, 3
        // * (3 + 1). An exact 0 shows that further decay steps stop at empty and do not go
        // negative.
        EXPECT_FLOAT_EQ(c.fill.Value(), 0);
        EXPECT_FALSE(c.fill.HintPlayed());
    }
}

// Unlike the tests that raise tapOn directly, this one starts at the tap detector, so both scenes
// need their figures. One raise reaches both exercises, which keeps their tap counts equal.
TEST_F(ExerciseTest, TheBallAndTheTrackEndOnTheTapAfterTheIndicatorIsFull)
{
    auto& ballScene = Add<HollinJumpBallController>("BallScene");
    Add<JumpBallController>("Ball");
    auto& trackScene = Add<HollinRunnerTrackController>("TrackScene");
    Add<RunnerTrackController>("Track");
    Frames(2);
    // The first tap of each starts a pick-up; let it end before the rest come.
    TapGestureDetection::correctTap.Raise();
    Frames(2);
    // 100 taps after the first make 101. The rope would be finished here, but these two are only
    // full, and the next tap ends them.
    for (int i = 1; i < 101; ++i) TapGestureDetection::correctTap.Raise();
    EXPECT_GE(ballScene.Fill().Value(), 1.f);
    EXPECT_FALSE(ballScene.Fill().Finished()) << "the tap that fills it does not end it";
    EXPECT_FALSE(trackScene.Fill().Finished());
    TapGestureDetection::correctTap.Raise();
    EXPECT_TRUE(ballScene.Fill().Finished()) << "the 102nd tap ends it";
    EXPECT_TRUE(trackScene.Fill().Finished());
}

// BandFor returns a null pointer outside the range from 0 up to, but not including, 1. Callers
// must check it before reading the animation or sound.
TEST_F(ExerciseTest, BandsPickTheMotionByTheSpeedAndNoneFromFullOn)
{
    auto& hoop = HoopController::Bands();
    EXPECT_EQ(ExerciseFigure::BandFor(hoop, -0.01f), nullptr);
    EXPECT_STREQ(ExerciseFigure::BandFor(hoop, 0)->animation, "abuse_hup_rotates_1_slowly");
    EXPECT_STREQ(ExerciseFigure::BandFor(hoop, 0.3f)->animation, "abuse_hup_rotates_2_so-so");
    EXPECT_STREQ(ExerciseFigure::BandFor(hoop, 0.79f)->sound, "circle_rotation_fast");
    EXPECT_EQ(ExerciseFigure::BandFor(hoop, 1), nullptr);
    auto& track = RunnerTrackController::Bands();
    EXPECT_STREQ(ExerciseFigure::BandFor(track, 0.19f)->animation, "racetrack_2_run");
    EXPECT_STREQ(ExerciseFigure::BandFor(track, 0.99f)->animation, "racetrack_6_run");
    EXPECT_STREQ(ExerciseFigure::BandFor(JumpBallController::Bands(), 0.5f)->sound, "ball_2");
    // The result is held within the range: 2 on a scale from 0 to 1 gives 1, while 0.4 passes
    // through unchanged.
    EXPECT_FLOAT_EQ(HoopController::NormalizeValue(2, 1, 0), 1);
    EXPECT_FLOAT_EQ(HoopController::NormalizeValue(0.4f, 1, 0), 0.4f);
}

// The crossbar runs the other way from the other exercises: its indicator starts full and taps
// empty it. `freezedValue` is the level that a pause may climb back to; it starts at 1 and drops
// at a checkpoint.
TEST_F(ExerciseTest, TheCrossbarPassesItsCheckpointsOnThe35thAnd68thTapAndEndsOnThe101st)
{
    auto& scene = Add<HollinLadderController>("Scene");
    auto& bar = GameObject::Create("Bar").AddComponent<Engine::UI::Image>();
    bar.fillAmount = 1;
    // The scene and its figure are linked by hand before the first frame, as no scene file does it
    // here.
    scene.filledIndicatorPanel = Engine::Ref<Engine::UI::Image>(&bar);
    auto& figure = Add<LadderController>("Hollin");
    scene.ladderController = Engine::Ref<LadderController>(&figure);
    Frames(1);
    auto taps = [&](int n) {
        // These taps all fall in the same instant, so no pause can undo part of them, and any that
        // follow a checkpoint land inside its rest.
        for (int i = 0; i < n; ++i) TapGestureDetection::correctTap.Raise();
    };
    taps(34);
    EXPECT_FLOAT_EQ(scene.freezedValue, 1);
    taps(1);
    EXPECT_FLOAT_EQ(scene.freezedValue, HollinLadderController::firstCheckpoint);
    EXPECT_TRUE(scene.Fill().HintPlayed());
    // Taps within 0.3 s of a checkpoint neither count nor fill.
    float atCheckpoint = scene.FillAmount();
    taps(3);
    // The figure's own count ignores the refused taps too, so it stays in step with the indicator.
    EXPECT_EQ(figure.countTap, 35);
    EXPECT_FLOAT_EQ(scene.FillAmount(), atCheckpoint);

    // A pause climbs back, but not above the checkpoint.
    RunFor(0.35f);
    // The 0.35 s have outlasted the rest, so these five count and bring the total to 40. The 3 s
    // after them are long enough for the indicator to climb back.
    taps(5);
    RunFor(3);
    EXPECT_GE(scene.FillAmount(), HollinLadderController::firstCheckpoint);
    // The last climbing step may carry the value slightly past the checkpoint; the margin leaves
    // room for about one hundredth.
    EXPECT_LT(scene.FillAmount(), HollinLadderController::firstCheckpoint + 0.011f);
    EXPECT_FLOAT_EQ(scene.freezedValue, HollinLadderController::firstCheckpoint);
    // Climbing back takes no taps off the count, so the count alone does not tell how full the
    // indicator is.
    EXPECT_EQ(figure.countTap, 40);

    // The limit of 200 makes an exercise that does not end fail below instead of looping for ever.
    for (int i = 0; i < 200 && !scene.Fill().Finished(); ++i) {
        float before = scene.freezedValue;
        taps(1);
        // A changed `freezedValue` means that this tap passed a checkpoint, so the rest has to be
        // waited out or the next taps would be refused.
        if (scene.freezedValue != before) RunFor(0.35f);
    }
    EXPECT_TRUE(scene.Fill().Finished());
    EXPECT_FLOAT_EQ(scene.FillAmount(), 0);
    EXPECT_TRUE(figure.finish);
}

TEST_F(ExerciseTest, ACrossbarWithoutPausesEndsOnTheHundredAndFirstAcceptedTap)
{
    auto& scene = Add<HollinLadderController>("Scene");
    auto& bar = GameObject::Create("Bar").AddComponent<Engine::UI::Image>();
    bar.fillAmount = 1;
    scene.filledIndicatorPanel = Engine::Ref<Engine::UI::Image>(&bar);
    auto& figure = Add<LadderController>("Hollin");
    scene.ladderController = Engine::Ref<LadderController>(&figure);
    Frames(1);
    std::vector<int> checkpoints;
    while (!scene.Fill().Finished() && figure.countTap < 200) {
        float before = scene.freezedValue;
        TapGestureDetection::correctTap.Raise();
        if (scene.freezedValue != before) {
            checkpoints.push_back(figure.countTap);
            // At 60 frames a second this is about 0.42 s: longer than the 0.3 s rest, shorter than
            // the second that starts a climb.
            Frames(25);  // sits out the rest after a checkpoint; a decay would need a whole second
        }
    }
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments. The list also shows that the final tap does not move `freezedValue`.
    EXPECT_EQ(checkpoints, (std::vector<int>{35, 68}));
    EXPECT_EQ(figure.countTap, 101);
    // 4 sighs but 8 does not, so the rule is not simply every fourth tap.
    EXPECT_TRUE(LadderController::SighsOn(4) && LadderController::SighsOn(99) && !LadderController::SighsOn(8));
}

// The coach listens to the value events of all the exercises, so the test can raise them from
// different scene classes with no scene present. The flags count down: `good3` for the first
// third, `good2` for the second, `good1` near the end.
TEST_F(ExerciseTest, TheCoachCheersOnceAtEachThirdAndNotAgainAfterADrain)
{
    auto& coach = Add<BlusetteController>("Blusette");
    Frames(1);
    HollinJumpRopeController::filledValueChanged.Raise(0.34f);
    EXPECT_TRUE(coach.good3);
    EXPECT_FALSE(coach.good2);
    HollinJumpRopeController::filledValueChanged.Raise(0.1f);
    HollinBikeController::filledValueChanged.Raise(0.5f);
    EXPECT_FALSE(coach.good2) << "the third was given already";
    HollinHoopController::filledValueChanged.Raise(0.7f);
    EXPECT_TRUE(coach.good2);
    HollinRunnerTrackController::filledValueChanged.Raise(0.99f);
    EXPECT_TRUE(coach.good1);
    // The crossbar's event carries no value, so the coach adds up its own: 34 raises of 0.01 give
    // 0.34.
    for (int i = 0; i < 34; ++i) HollinLadderController::filledValueIncreases.Raise();
    EXPECT_NEAR(coach.targetValue, 0.34f, 1e-4f);
}

TEST_F(ExerciseTest, TheRestSceneFillsOnThe20thTapOnlyAfterHollinSatDown)
{
    auto& scene = Add<HollinRestSceneController>("Scene");
    auto& coach = Add<BlusetteRestController>("Blusette");
    scene.blusetteController = Engine::Ref<BlusetteRestController>(&coach);
    Follow<HollinRestSceneController>();
    Frames(1);
    TapGestureDetection::correctTap.Raise();
    EXPECT_EQ(announced, 0) << "no tap counts before Hollin has sat down";
    // Stands in for Hollin reaching his seat; the scene hears the static event, so he need not
    // exist here.
    HollinRestController::onPos.Raise();
    for (int i = 0; i < 19; ++i) TapGestureDetection::correctTap.Raise();
    EXPECT_FALSE(scene.Rested());
    RunFor(1.05f);
    // 19 taps of 0.05 give 0.95, and the pause takes one step back to 0.9.
    EXPECT_NEAR(scene.Value(), 0.9f, 1e-4f) << "a second without a tap costs 0.05";
    TapGestureDetection::correctTap.Raise();
    TapGestureDetection::correctTap.Raise();
    // Two taps bring 0.9 to 1.0 on paper; the third covers a rounded sum that lands just below it.
    TapGestureDetection::correctTap.Raise();
    EXPECT_TRUE(scene.Rested());
    EXPECT_TRUE(coach.finish);
    int before = announced;
    TapGestureDetection::correctTap.Raise();
    EXPECT_EQ(announced, before) << "no tap counts after the fanning is over";
}

}  // namespace
