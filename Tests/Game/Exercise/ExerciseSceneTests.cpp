// The bike, the hoop, the crossbar and the track played from their scene files: the figure really
// does the exercise (feet on the pedals, hoop round the waist, hands on the bar, feet that push the
// track back as he runs along it), the indicator fills or
// empties as the exercise asks, and the ending comes once, with no hint after it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/Exercise/BikeController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Exercise/HollinBikeController.h"
#include "Game/Scripts/Exercise/HollinHoopController.h"
#include "Game/Scripts/Exercise/HollinLadderController.h"
#include "Game/Scripts/Exercise/HoopController.h"
#include "Game/Scripts/Exercise/LadderController.h"
#include "Game/Scripts/Exercise/LegTurn.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"
#include "Game/Scripts/Exercise/TrackRun.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Engine;
using namespace Game;
namespace fs = std::filesystem;

namespace {

class ExerciseSceneTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Resources::SetRoots({root / "content", ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        Graphics::RegisterResources();
        Screen::SetSize(1280, 720);
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
        // The finish line, found among the shared sounds before any language is chosen.
        auto to = root / "content" / "Sounds" / "NonLanguage" / "6wj-239.ogg";
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(ACORN_CONTENT_DIR) / "Sounds" / "MultiLanguage" / "English" / "6wj-239.ogg", to);
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        AudioSystem::Uninstall();
    }
    // A finger circling counter-clockwise on the screen, through the scene's own detector: the
    // first 29 moves fill its window, and every move after counts.
    void StartCircling()
    {
        Gestures::dragStart.Raise(Gesture{});
        for (int i = 0; i < 29; ++i) Circle();
    }
    void Circle()
    {
        turn += 1.f / 40;
        float a = 2 * 3.14159265f * turn;
        Gesture g;
        g.position = {640 + 150 * std::cos(a), 360 - 150 * std::sin(a)};
        Gestures::drag.Raise(g);
    }
    float turn = 0;
    void Open(const std::string& scene)
    {
        SceneManager::LoadScene(scene);
        for (int i = 0; i < 10 && SceneManager::GetActiveScene().Name() != scene; ++i) Frames(1);
        ASSERT_EQ(SceneManager::GetActiveScene().Name(), scene);
        Frames(2);
    }
    template <class T>
    static T& Get(const std::string& path)
    {
        auto* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    // Where the end of a two-bone limb is in the world: `length` down its lower bone.
    static Vec3 LimbEnd(SkeletonAnimation& figure, const std::string& bone, float length)
    {
        auto* b = figure.GetSkeleton().FindBone(bone);
        auto end = b->LocalToWorld({0, -length});
        return figure.gameObject().TransformPoint({end.x, end.y, 0});
    }
    static bool NoHint()
    {
        auto* hint = FingerHintController::Instance();
        return !hint || (!hint->Playing() && !hint->IsWaiting());
    }
    // Steps until a scene change is asked for, or the seconds run out.
    static bool AsksForNextScene(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            if (Qel::SceneLoaderBase::IsLoadingLevel()) return true;
            Frames(1);
        }
        return Qel::SceneLoaderBase::IsLoadingLevel();
    }
};

TEST_F(ExerciseSceneTest, OnTheBikeTheFeetStayOnThePedalsAndTheThousandAndFirstStepEndsItOnce)
{
    Open("HollinExerciseByke");
    auto& scene = Get<HollinBikeController>("Controller");
    auto& figure = Get<SkeletonAnimation>("Hollin");
    auto& nearPedal = Object("Bike/NearPedal");
    auto& farPedal = Object("Bike/FarPedal");
    RunFor(1.1f);  // the bike ignores the first second
    int steps = 0;
    StartCircling();
    auto circle = [&](int n) {
        for (int i = 0; i < n; ++i, ++steps) Circle();
    };
    for (int frame = 0; frame < 20; ++frame) {
        circle(1);
        Frames(1);
    }
    ASSERT_EQ(figure.CurrentName(), "velo_idle_2");
    float lastAngle = Object("Bike/Crank").LocalEulerAngles().z;
    int turning = 0;
    for (int frame = 0; frame < 60; ++frame) {
        circle(4);
        Frames(1);
        // The shoe's sole rests on its pedal all the way round, on both sides.
        EXPECT_LT((LimbEnd(figure, "shin_f", 0.56f) - nearPedal.Position()).Length(), 0.06f) << frame;
        EXPECT_LT((LimbEnd(figure, "shin_b", 0.56f) - farPedal.Position()).Length(), 0.06f) << frame;
        float angle = Object("Bike/Crank").LocalEulerAngles().z;
        if (std::abs(angle - lastAngle) > 0.5f) ++turning;
        lastAngle = angle;
    }
    EXPECT_GT(turning, 50) << "the crank turns with the feet";
    EXPECT_GT(figure.GetState().GetCurrent(0).Get()->timeScale, 1.2f) << "faster as the indicator fills";

    circle(1000 - steps);
    EXPECT_FALSE(scene.finished);
    circle(1);
    EXPECT_TRUE(scene.finished);
    float full = scene.Fill().Value();
    circle(30);
    EXPECT_FLOAT_EQ(scene.Fill().Value(), full) << "circles after the end change nothing";
    EXPECT_TRUE(AsksForNextScene(6));
    EXPECT_TRUE(NoHint()) << "no hint after the finish";
}

TEST_F(ExerciseSceneTest, TheHoopRisesToTheWaistTurnsThereAndLiesAtTheFeetAgainAfterADrain)
{
    Open("HollinExerciseHoop");
    auto& scene = Get<HollinHoopController>("Controller");
    auto& figure = Get<SkeletonAnimation>("Hollin");
    auto& lying = Object("LyingHoop");
    auto& worn = Object("WornHoop");
    EXPECT_TRUE(lying.ActiveSelf());
    EXPECT_FALSE(worn.ActiveSelf());
    StartCircling();
    Circle();
    Frames(1);
    EXPECT_FALSE(lying.ActiveSelf()) << "he holds it now";
    EXPECT_TRUE(worn.ActiveSelf());
    RunFor(1.2f);
    for (int i = 0; i < 30; ++i) {
        Circle();
        Frames(1);
    }
    ASSERT_EQ(figure.CurrentName(), "abuse_hup_rotates_1_slowly");
    float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
    for (int i = 0; i < 200; ++i) {
        Circle();
        Frames(1);
        auto at = worn.Position();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    auto hip = figure.BoneWorldPosition("hip");
    EXPECT_GT(lowest, hip.y) << "round the waist, above the hip";
    EXPECT_LT(highest, hip.y + 0.6f);
    EXPECT_GT(right - left, 0.25f) << "it swings from side to side as it turns";

    // A pause drains a tenth each 3 s; once empty he puts it down and it lies at his feet again.
    RunFor(3 * 3 + 3);
    EXPECT_FLOAT_EQ(scene.Fill().Value(), 0);
    EXPECT_TRUE(lying.ActiveSelf());
    EXPECT_FALSE(worn.ActiveSelf());

    for (int i = 0; i < 1000; ++i) Circle();
    EXPECT_FALSE(scene.Fill().Finished());
    Circle();
    EXPECT_TRUE(scene.Fill().Finished());
    EXPECT_TRUE(AsksForNextScene(6));
    EXPECT_TRUE(NoHint()) << "no hint after the finish";
    EXPECT_TRUE(lying.ActiveSelf()) << "put down at the end";
}

TEST_F(ExerciseSceneTest, OnTheCrossbarTheHandsHoldTheBarTheCheckpointsBurstAndHeDropsOnce)
{
    Open("HollinExerciseCrossbar");
    auto& scene = Get<HollinLadderController>("Controller");
    auto& figure = Get<SkeletonAnimation>("Hollin");
    auto& ladder = Get<LadderController>("Hollin");
    float barY = Get<SpriteRenderer>("Crossbar/Rod").Bounds().Center().y;
    auto handsOnBar = [&](const char* when) {
        for (const char* hand : {"hand_f", "hand_b"})
            EXPECT_NEAR(figure.BoneWorldPosition(hand).y, barY, 0.12f) << hand << " " << when;
    };
    Frames(10);
    handsOnBar("hanging");
    int accepted = 0;
    auto tap = [&] {
        int before = ladder.countTap;
        TapGestureDetection::correctTap.Raise();
        accepted += ladder.countTap - before;
        Frames(2);
    };
    // At a child's five taps a second each swing ends before the next begins.
    for (int i = 0; i < 10; ++i) {
        tap();
        Frames(10);
    }
    RunFor(0.2f);
    EXPECT_NEAR(Get<LegTurn>("Hollin/LegFront").Turn(), -20, 0.5f) << "each pull swings the legs 2 degrees up";
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        handsOnBar(figure.CurrentName().c_str());
    }
    while (accepted < 35) tap();
    EXPECT_TRUE(Get<Engine::ParticleSystem>("Bursts/Orange").IsPlaying()) << "two thirds on the 35th";
    EXPECT_FLOAT_EQ(scene.freezedValue, HollinLadderController::firstCheckpoint);
    RunFor(0.15f);
    EXPECT_NEAR(Get<LegTurn>("Hollin/LegFront").Turn(), 0, 0.5f) << "the legs hang again at a checkpoint";
    RunFor(0.2f);
    while (accepted < 68) tap();
    EXPECT_TRUE(Get<Engine::ParticleSystem>("Bursts/Yellow").IsPlaying()) << "one third on the 68th";
    RunFor(0.35f);
    while (accepted < 100) tap();
    EXPECT_FALSE(scene.Fill().Finished());
    tap();
    EXPECT_TRUE(scene.Fill().Finished()) << "empty on the 101st";
    EXPECT_TRUE(Get<Engine::ParticleSystem>("Bursts/Green").IsPlaying());
    for (int i = 0; i < 5; ++i) tap();
    EXPECT_EQ(accepted, 101) << "no tap counts after the end";
    EXPECT_TRUE(AsksForNextScene(6));
    EXPECT_TRUE(NoHint()) << "no hint after the finish";
    EXPECT_EQ(figure.CurrentName(), "breathes");
    EXPECT_FALSE(Object("Hollin/LegFront").ActiveSelf());
    EXPECT_TRUE(Get<SpriteRenderer>("Crossbar/Rod").Enabled());
}

TEST_F(ExerciseSceneTest, OnTheTrackHeRunsAlongTheStraightOnAStillStandingFootAndTurnsAtItsEnds)
{
    Open("HollinExerciseRunningTrack");
    auto& figure = Get<SkeletonAnimation>("Hollin/Figure");
    auto& run = Get<TrackRun>("Hollin/Figure");
    auto& body = figure.gameObject();
    float start = body.Position().x;
    // A child's five taps a second: the start motion, then the first band.
    int frame = 0;
    auto step = [&] {
        if (frame++ % 12 == 0) TapGestureDetection::correctTap.Raise();
        Frames(1);
    };
    for (int i = 0; i < 90; ++i) step();
    ASSERT_EQ(figure.CurrentName(), "racetrack_2_run");
    EXPECT_GT(std::abs(body.Position().x - start), 0.5f) << "he runs along, not on the spot";

    // A foot at the ground's height is on it, and while it stays there it does not slide; between
    // the strides both feet are off the ground for a moment, as a runner's are.
    auto feet = [&] { return std::pair{LimbEnd(figure, "shin_f", 0.56f), LimbEnd(figure, "shin_b", 0.56f)}; };
    float ground = body.Position().y;
    auto down = [&](const Vec3& foot) { return foot.y - ground < 0.03f; };
    auto [lastFront, lastBack] = feet();
    float travelled = 0, slid = 0;
    float heading = run.Heading();
    int turns = 0, inFlight = 0;
    for (int i = 0; i < 150; ++i) {
        float x = body.Position().x;
        step();
        travelled += std::abs(body.Position().x - x);
        auto [front, back] = feet();
        if (run.Heading() == heading) {
            if (down(front) && down(lastFront)) slid = std::max(slid, std::abs(front.x - lastFront.x));
            if (down(back) && down(lastBack)) slid = std::max(slid, std::abs(back.x - lastBack.x));
        }
        if (!down(front) && !down(back)) ++inFlight;
        if (run.Heading() != heading) ++turns;
        heading = run.Heading();
        lastFront = front;
        lastBack = back;
        EXPECT_GE(body.LocalPosition().x, run.ends.x - 1e-4f);
        EXPECT_LE(body.LocalPosition().x, run.ends.y + 1e-4f);
    }
    EXPECT_GT(travelled, 3.5f) << "about two units a second at a jog";
    EXPECT_LT(slid, 0.012f) << "the foot on the ground stays where it stands";
    EXPECT_GT(inFlight, 4) << "he bounds off the ground between strides";
    EXPECT_GE(turns, 1) << "he turns round at the end of the straight";
}

}  // namespace
