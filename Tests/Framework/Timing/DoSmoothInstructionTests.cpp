/*
 * Checks an instruction that moves a value from a start to a target over a duration and reports
 * each step to a callback. Some tests call MoveNext by hand to see single steps, while others
 * start Run on the routine host and let frames drive it. The fixture collects the reported values
 * and counts completions, so a test can check the path as well as the end.
 */
#include <gtest/gtest.h>

#include "Engine/World/Time.h"
#include "Framework/Timing/DoSmoothInstruction.h"
#include "Framework/Timing/RoutineHost.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::DoSmoothInstruction;

namespace {

class SmoothTest : public FrameworkTest {
protected:
    Qel::Delegate<void(float)> Record()
    {
        return [this](float v) { values.push_back(v); };
    }
    std::vector<float> values;
    int completions = 0;
};

TEST_F(SmoothTest, ADurationOfZeroReportsTheTargetOnceAndCompletes)
{
    DoSmoothInstruction smooth(2.f, 5.f, 0.f, Record());
    smooth.OnComplete([this] { ++completions; });
    // False means finished: with no duration the first step goes straight to 5 and never reports
    // the start value 2.
    EXPECT_FALSE(smooth.MoveNext());
    EXPECT_EQ(values, std::vector<float>{5.f});
    EXPECT_EQ(completions, 1);
}

TEST_F(SmoothTest, ANumberMovesAtASteadySpeedWithoutOvershootingAndCompletesInOrder)
{
    std::vector<int> order;
    DoSmoothInstruction smooth(0.f, 1.f, 0.5f, Record());
    smooth.OnComplete([&order] { order.push_back(1); }).OnComplete([&order] { order.push_back(2); });
    Qel::RoutineHost::Start(smooth.Run());
    Frames(40, 0.1f);
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(values.back(), 1.f);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SmoothTest, AYoyoOfTwoRunsGoesThereAndBackAndAnEndlessLoopRestarts)
{
    DoSmoothInstruction yoyo(0.f, 1.f, 0.25f, Record());
    yoyo.SetLoop(2, true).OnComplete([this] { ++completions; });
    // MoveNext advances by the time of the current frame. With 0.125 s a step, each run of 0.25 s
    // takes about two steps; the limit of 100 only stops a loop that never ends.
    Engine::World::Step(0.125f, false);  // a frame whose time the steps use
    int steps = 0;
    while (yoyo.MoveNext() && steps < 100) ++steps;
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.back(), 0.f);
    EXPECT_NE(std::find(values.begin(), values.end(), 1.f), values.end());

    values.clear();
    DoSmoothInstruction endless(0.f, 1.f, 0.f, Record());
    endless.SetLoop(-1, false).OnComplete([this] { ++completions; });
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(endless.MoveNext());
    // The 1 is left over from the yoyo, so the endless loop has added no completion, although each
    // of its ten steps reached the target.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.size(), 10u);
}

TEST_F(SmoothTest, AVectorTravelsTheStraightLineOnRealTimeWhilePaused)
{
    std::vector<Engine::Vec3> seen;
    DoSmoothInstruction move({0, 0, 0}, {3, 4, 0}, 1.f,
                             Qel::Delegate<void(Engine::Vec3)>([&seen](Engine::Vec3 v) { seen.push_back(v); }));
    move.SetUnscaleTime(true);
    Engine::Time::SetTimeScale(0);
    Qel::RoutineHost::Start(move.Run());
    // 30 frames of 0.05 s make 1.5 s, enough for the move of 1 s, but only if it ignores the time
    // scale of zero.
    Frames(30, 0.05f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().x, 3.f);
    EXPECT_EQ(seen.back().y, 4.f);
    // On the line from the origin to (3, 4) y is 4/3 of x. Halfway, at (1.5, 2), both products are
    // 6.
    for (auto v : seen) EXPECT_NEAR(v.y * 3, v.x * 4, 1e-3f);
}

}  // namespace
