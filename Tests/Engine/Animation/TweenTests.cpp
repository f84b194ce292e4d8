/*
 * Runs tweens and sequences on world objects and checks values, callback order and lifetimes after
 * exact amounts of time. A test creates tweens through the static functions of Tween or Sequence,
 * steps the world with Seconds, and then reads the object or the returned handle. Callbacks write
 * into the fixture's shared log where their order matters, and errors raised inside callbacks
 * arrive in its problems list. Many expected values depend on two rules: a start value is read at
 * a tween's first update, and tweens update in the order of their creation.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/TweenSequence.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Time.h"
#include "Engine/World/TweenTarget.h"
#include "Tests/Engine/World/WorldFixture.h"

using namespace Engine;

namespace {

using Lines = std::vector<std::string>;
// Seconds turns a time into a count of these frames, so test times should be multiples of it.
constexpr float frame = 0.1f;  // the longest frame time allows, so that seconds are easy to count

class TweenTest : public WorldTest {
protected:
    static void Seconds(float s)
    {
        for (int i = 0, n = static_cast<int>(std::lround(s / frame)); i < n; ++i) World::Step(frame, false);
    }
};

// The smallest target that colour and fade tweens can write to. It keeps the colour in a plain
// member for the tests to read.
struct Sprite : Component, IColorTarget {
    ENGINE_COMPONENT(Sprite, Component)
public:
    Engine::Color color;
    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color c) override { color = c; }
};

}  // namespace

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number up to InOutBounce, so an ease placed after that one would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Eases::Evaluate(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(Eases::Evaluate(static_cast<Ease>(e), 1), 1);
    }
    struct Case {
        Ease ease;
        float at, expected;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InQuad, 0.5f, 0.25f},
                 {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutSine, 0.5f, 0.70710678f},
                 {Ease::OutBounce, 0.5f, 0.765625f}};
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCubic is 0.5 cubed, or 0.125.
    for (auto& c : cases) EXPECT_NEAR(Eases::Evaluate(c.ease, c.at), c.expected, 1e-5f);
    EXPECT_GT(Eases::Evaluate(Ease::OutBack, 0.7f), 1.f);  // overshoots
    EXPECT_EQ(Eases::Parse("outBack"), Ease::OutBack);
    EXPECT_EQ(Eases::Parse("sideways"), std::nullopt);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheGoalIsReached)
{
    auto& o = GameObject::Create("O");
    bool completed = false;
    Tween t = Tween::Move(o, {10, 0, 0}, 1).OnComplete([&] { completed = true; });
    Seconds(0.5f);
    // With no ease set, half the time covers 0.75 of the way, where a linear tween would stand at
    // 5.
    EXPECT_NEAR(o.Position().x, 7.5f, 1e-4f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.Position().x, 10);
    EXPECT_TRUE(completed);
    // A tween that has completed is gone, and its handle says so.
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateAndAfterTheDelay)
{
    auto& o = GameObject::Create("O");
    Tween::MoveX(o, 10, 1).SetEase(Ease::Linear);
    o.SetPosition({4, 0, 0});  // after creation, before the first update
    Seconds(0.5f);
    // The start is 4, not the 0 at creation: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_NEAR(o.Position().x, 7, 1e-4f);

    auto& p = GameObject::Create("P");
    Tween::MoveX(p, 10, 1).SetEase(Ease::Linear).SetDelay(1);
    Seconds(0.5f);
    EXPECT_EQ(p.Position().x, 0);
    // Moved while the delay still runs. The tween reads 6 when the delay ends at 1 s, and half a
    // second later it stands at 6 + 4 * 0.5 = 8.
    p.SetPosition({6, 0, 0});
    Seconds(1.f);
    EXPECT_NEAR(p.Position().x, 8, 1e-4f);
}

TEST_F(TweenTest, LaterTweenWritesLastAndDoesNotReplaceTheEarlier)
{
    auto& o = GameObject::Create("O");
    Tween first = Tween::Move(o, {10, 0, 0}, 1);
    Tween second = Tween::Move(o, {-10, 0, 0}, 2).SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_FALSE(first.IsActive());  // it ran to its end
    EXPECT_TRUE(second.IsActive());
    // The second read its start after the first had written its first step: 10 * OutQuad(0.1).
    float start = 1.9f;
    // From 1.9 towards -10, half way through two seconds: 1.9 - 5.95 = -4.05. The first tween
    // reached 10 in this same frame, but the second writes after it and its value stays.
    EXPECT_NEAR(o.Position().x, start + (-10 - start) * 0.5f, 1e-4f);
}

TEST_F(TweenTest, CompletionsFireInCreationOrder)
{
    auto& o = GameObject::Create("O");
    // The name is captured by value because the loop variable is gone by the time the callback
    // runs.
    for (const char* name : {"a", "b", "c"}) Tween::Scale(o, 2, 0.5f).OnComplete([name] { log.emplace_back(name); });
    Tween::DelayedCall(0.5f, [] { log.emplace_back("call"); });
    Tween::Move(o, {1, 0, 0}, 0).OnComplete([] { log.emplace_back("instant"); });
    Seconds(0.5f);
    // The instant tween was created last but ends in the first frame. The others all end in the
    // fifth frame and report in the order they were created.
    EXPECT_EQ(log, (Lines{"instant", "a", "b", "c", "call"}));
}

TEST_F(TweenTest, DurationZeroCompletesAtTheFirstUpdate)
{
    auto& o = GameObject::Create("O");
    int completions = 0;
    Tween::Move(o, {3, 4, 0}, 0).OnComplete([&] { ++completions; });
    // Any step is enough for a duration of zero, even one much shorter than the test frame.
    World::Step(1.f / 60, false);
    EXPECT_EQ(o.Position(), (Vec3{3, 4, 0}));
    // Further frames make sure that the completion is not reported again.
    Seconds(0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensRunOnInactiveObjects)
{
    auto& o = GameObject::Create("O");
    o.SetActive(false);
    Tween::LocalMove(o, {0, 2, 0}, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.LocalPosition().y, 2);
}

TEST_F(TweenTest, OneAxisTweenLeavesTheOtherAxesAlone)
{
    auto& o = GameObject::Create("O");
    o.SetPosition({0, 0, 5});
    Tween::MoveX(o, 4, 1).SetEase(Ease::Linear);
    Tween::MoveY(o, 2, 0.5f).SetEase(Ease::Linear);
    Seconds(0.5f);
    o.SetPosition({o.Position().x, 7, 5});  // moved by hand while x is still tweening
    // The y tween ended at 0.5 s, so the 7 set by hand can only be lost if the x tween writes all
    // three axes.
    Seconds(0.5f);
    EXPECT_EQ(o.Position(), (Vec3{4, 7, 5}));
}

TEST_F(TweenTest, PathStartsWhereTheObjectStandsAndReportsEachGivenPoint)
{
    auto& o = GameObject::Create("O");
    o.SetPosition({-1, 0, 0});
    std::vector<std::pair<int, float>> reports;
    // The object's own place is added in front of the three given points. That makes three legs
    // and four reports, where index 0 is the start.
    Tween::Path(o, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 3, PathType::Linear).SetEase(Ease::Linear).OnWaypoint([&](int i) {
        reports.emplace_back(i, Time::TimeSinceStart());
    });
    Seconds(0.5f);
    EXPECT_NEAR(o.Position().x, -0.5f, 1e-4f);  // on the way from where it stood to the first point
    Seconds(2.5f);
    EXPECT_EQ(o.Position(), (Vec3{1, 1, 0}));
    ASSERT_EQ(reports.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reports[static_cast<std::size_t>(i)].first, i);
        // Each leg is one unit long and takes a second.
        EXPECT_NEAR(reports[static_cast<std::size_t>(i)].second, i == 0 ? frame : static_cast<float>(i), 0.11f);
    }
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPoints)
{
    auto& o = GameObject::Create("O");
    std::vector<Vec3> seen;
    Tween::Path(o, {{1, 1, 0}, {2, 0, 0}}, 2, PathType::CatmullRom).SetEase(Ease::Linear).OnWaypoint([&](int) {
        seen.push_back(o.Position());
    });
    Seconds(2);
    ASSERT_EQ(seen.size(), 3u);
    // The report comes on a frame, when the object may already have run a little past the point.
    // The start is seen[0], so the first given point is seen[1].
    EXPECT_NEAR(Vec3::Distance(seen[1], {1, 1, 0}), 0, 0.12f);
    EXPECT_EQ(o.Position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget)
{
    auto& o = GameObject::Create("O");
    auto& keeper = GameObject::Create("Keeper");
    bool heard = false;
    Tween move = Tween::Move(o, {1, 0, 0}, 1).OnComplete([&] { heard = true; }).OnKill([&] { heard = true; });
    // A delayed call has no object of its own, so SetLink is what ties its life to this one.
    Tween call = Tween::DelayedCall(0.5f, [&] { heard = true; }).SetLink(o);
    Tween other = Tween::Move(keeper, {1, 0, 0}, 1);
    Seconds(0.2f);
    Destroy(o);
    // Long enough for both tweens to have ended by themselves, so silence shows that they died
    // with the object. Neither OnComplete nor OnKill is called in that case.
    Seconds(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(heard);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(keeper.Position().x, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion)
{
    auto& o = GameObject::Create("O");
    auto& p = GameObject::Create("P");
    Tween::Move(o, {1, 0, 0}, 1).OnKill([] { log.emplace_back("move killed"); });
    Tween::Scale(o, 3, 1).OnComplete([] { log.emplace_back("scale completed"); });
    Tween::Fade(*p.AddComponent<Sprite>().Self::GetComponent<Sprite>(), 0, 1);
    Tween spared = Tween::Move(p, {5, 0, 0}, 1);
    // Counts the tweens it killed: the move and the scale. Both end where they are, so OnKill is
    // heard and OnComplete is not.
    EXPECT_EQ(Tweens::Kill(o), 2);
    EXPECT_EQ(log, (Lines{"move killed"}));
    EXPECT_FALSE(Tweens::IsTweening(o));
    EXPECT_TRUE(spared.IsActive());

    Tween jump = Tween::Move(o, {9, 0, 0}, 5).OnComplete([] { log.emplace_back("completed"); });
    // With true, the tween first jumps to its goal and reports completion.
    jump.Kill(true);
    EXPECT_FLOAT_EQ(o.Position().x, 9);
    EXPECT_EQ(log.back(), "completed");
    Tween endless = Tween::Scale(o, 2, 1).SetLoops(-1);
    endless.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZero)
{
    auto& o = GameObject::Create("O");
    Time::SetTimeScale(0);
    // SetUpdate(true) makes the tween follow real time. The y tween below keeps to scaled time and
    // must not move at all.
    Tween::MoveX(o, 1, 0.5f).SetUpdate(true);
    Tween::MoveY(o, 1, 0.5f);
    bool called = false;
    // The last argument asks for real time in the same way.
    Tween::DelayedCall(
        0.3f, [&] { called = true; }, true);
    Seconds(1);
    EXPECT_EQ(o.Position(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever)
{
    struct Case {
        LoopType type;
        int loops;
        float end;
        int steps;
    } cases[] = {{LoopType::Restart, 2, 4, 2},
                 {LoopType::Yoyo, 2, 0, 2},
                 {LoopType::Yoyo, 3, 4, 3},
                 {LoopType::Incremental, 3, 12, 3}};
    // A pass moves x by 4 in one second. Restart ends at 4 each time, two yoyo passes end back at
    // 0 and three at 4, and incremental passes add up to 3 * 4 = 12.
    for (auto& c : cases) {
        auto& o = GameObject::Create("O");
        int steps = 0;
        bool done = false;
        Tween::MoveX(o, 4, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { done = true; });
        // Stops in the middle of the last pass, to show that completion waits for all the passes.
        Seconds(static_cast<float>(c.loops) - 0.5f);
        EXPECT_FALSE(done);
        Seconds(0.5f);
        EXPECT_TRUE(done);
        EXPECT_NEAR(o.Position().x, c.end, 1e-4f) << static_cast<int>(c.type) << " x" << c.loops;
        // The last pass counts as a step too, besides completing the tween.
        EXPECT_EQ(steps, c.steps);
    }
    auto& o = GameObject::Create("Forever");
    Tween forever = Tween::Scale(o, 2, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Seconds(10);
    EXPECT_TRUE(forever.IsActive());
    // A pass lasts 0.5 s, so 10 s hold 20 of them. The way out and the way back count as separate
    // passes.
    EXPECT_EQ(forever.CompletedLoops(), 20);
}

TEST_F(TweenTest, SequenceLaysOutItsPartsAndCallsBackInOrder)
{
    auto& o = GameObject::Create("O");
    auto& p = GameObject::Create("P");
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(o, 2, 1).SetEase(Ease::Linear).OnComplete([] { log.emplace_back("a"); }))
                     .Join(Tween::MoveY(p, 1, 0.5f).OnComplete([] { log.emplace_back("joined"); }))
                     .AppendCallback([] { log.emplace_back("callback"); })
                     .AppendInterval(0.5f)
                     .Append(Tween::MoveX(o, 1, 1).SetRelative().SetEase(Ease::Linear).OnComplete([] {
                         log.emplace_back("b");
                     }));
    s.OnComplete([] { log.emplace_back("sequence"); });
    // The move takes 0 to 1 and the joined one runs beside it from 0 to 0.5. The interval reaches
    // 1.5 and the second move 2.5, while the callback takes no time.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // Parts read their start when they begin, not when the sequence is built, so the first move
    // goes from 1 to 2 and stands at 1.5 half way.
    o.SetPosition({1, 0, 0});
    Seconds(0.5f);
    EXPECT_NEAR(o.Position().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p.Position().y, 1);
    Seconds(1.f);
    EXPECT_FLOAT_EQ(o.Position().x, 2);  // waiting in the interval
    Seconds(0.5f);
    EXPECT_NEAR(o.Position().x, 2.5f, 1e-4f);  // the second move starts from where the first ended
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.Position().x, 3);
    // The log follows the times at which parts end, not the order in which they were added. The
    // joined tween therefore comes first and the sequence itself last.
    EXPECT_EQ(log, (Lines{"joined", "a", "callback", "b", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopingSequenceReplaysItsPartsEachPass)
{
    auto& o = GameObject::Create("O");
    int calls = 0;
    Sequence::Create()
        .Append(Tween::MoveX(o, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Insert(0.2f, Tween::DelayedCall(0, [&] { ++calls; }))
        .SetLoops(3);
    Seconds(1.3f);
    // A pass lasts 0.5 s, so 1.3 s is 0.3 into the third one, and 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(o.Position().x, 0.6f, 1e-4f);  // third pass, 0.3 s in
    Seconds(0.5f);
    // Two calls in each of three passes. The appended callback sits at the very end of a pass and
    // must not be skipped when the next one begins.
    EXPECT_EQ(calls, 6);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
}

TEST_F(TweenTest, KilledSequenceCompletesItsPartsWhenAsked)
{
    auto& o = GameObject::Create("O");
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(o, 1, 1).OnComplete([] { log.emplace_back("first"); }))
                     .Append(Tween::MoveY(o, 1, 1).OnComplete([] { log.emplace_back("second"); }));
    s.OnComplete([] { log.emplace_back("sequence"); });
    Seconds(0.5f);
    // The first part is half done and the second has not begun. Both are brought to their ends in
    // order before the sequence reports.
    s.Kill(true);
    EXPECT_EQ(o.Position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(log, (Lines{"first", "second", "sequence"}));
}

TEST_F(TweenTest, HandleOutlivesItsTweenAndNeverReachesANewOne)
{
    auto& o = GameObject::Create("O");
    Tween old = Tween::Move(o, {1, 0, 0}, 0.1f);
    Seconds(0.2f);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = Tween::Move(o, {5, 0, 0}, 1);  // may reuse the old one's place
    // All calls through the old handle must do nothing. If they reached the new tween, it would be
    // killed here, and the object would never arrive at 5.
    old.Kill();
    old.SetLoops(-1).OnComplete([] { log.emplace_back("old"); });
    EXPECT_TRUE(fresh.IsActive());
    Seconds(1);
    EXPECT_FLOAT_EQ(o.Position().x, 5);
    EXPECT_TRUE(log.empty());
    // A handle made without a tween can be asked as well and counts as inactive.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndPlayGoesOn)
{
    auto& o = GameObject::Create("O");
    // Throws on both of its frames, yet the position must still reach 1.
    Tween::Move(o, {1, 0, 0}, 0.2f).OnUpdate([] { throw std::runtime_error("update broke"); });
    Tween::Float(0, 1, 0.2f, [](float) { throw std::runtime_error("setter broke"); });
    Tween::DelayedCall(0.2f, [] { log.emplace_back("still called"); });
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
    EXPECT_EQ(log, (Lines{"still called"}));
    EXPECT_GE(problems.size(), 3u);  // two updates of the first, one of the setter
    EXPECT_NE(problems.back().find("broke"), std::string::npos);
}

TEST_F(TweenTest, PauseAllAndPlayAll)
{
    auto& o = GameObject::Create("O");
    Tween already = Tween::MoveY(o, 1, 1);
    already.Pause();
    Tween running = Tween::MoveX(o, 1, 1).SetEase(Ease::Linear);
    // Counts the tweens that this call paused, so the one paused by hand before is left out.
    // PlayAll below resumes both and returns 2.
    EXPECT_EQ(Tweens::PauseAll(), 1);
    EXPECT_EQ(Tweens::PausedTweens().size(), 2u);
    Seconds(1);
    EXPECT_EQ(o.Position(), (Vec3{}));
    EXPECT_EQ(Tweens::PlayAll(), 2);
    EXPECT_TRUE(running.IsPlaying());
    Seconds(0.5f);
    // The second spent paused adds nothing: x is half way after 0.5 s of playing.
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, SceneLinkedTweenDiesWithTheScene)
{
    Write("Scenes/Base.xml", "<scene><object name=\"Base\"/></scene>");
    Write("Scenes/Extra.xml", "<scene><object name=\"Extra\"/></scene>");
    Write("Scenes/BuildList.txt", "Base\nExtra\n");
    SceneManager::LoadScene("Base");
    Frames(2);
    // Loaded beside the first scene, so that it can be unloaded while the world goes on.
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Frames(3);
    bool called = false;
    Tween bound = Tween::DelayedCall(1, [&] { called = true; }).SetLink(*SceneManager::GetSceneByName("Extra"));
    Tween free = Tween::DelayedCall(1, [] {});
    SceneManager::UnloadSceneAsync("Extra");
    // Passes the 1 s delay of both calls. The free one is inactive because it ran to its end, the
    // bound one because its scene went away.
    Seconds(1.2f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(bound.IsActive());
    EXPECT_FALSE(free.IsActive());
}

TEST_F(TweenTest, ShapesThatReturnOrHop)
{
    auto& o = GameObject::Create("O");
    o.SetLocalScale({2, 2, 2});
    float biggest = 0;
    // A punch swings around the starting scale and returns to it, so the end value alone would
    // show nothing. The largest scale is recorded on the way.
    Tween::PunchScale(o, {0.5f, 0.5f, 0}, 1, 3, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        biggest = std::max(biggest, o.LocalScale().x);
    });
    auto& j = GameObject::Create("J");
    float highest = 0;
    Tween::Jump(j, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, j.Position().y);
    });
    auto& r = GameObject::Create("R");
    r.SetEulerAngles({0, 0, 350});
    Tween::Rotate(r, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    // From 350 to 10 the short way is 20 degrees forward, so the middle is 360, which reads as 0.
    // The long way would pass through 180.
    EXPECT_NEAR(r.EulerAngles().z, 0, 1e-3f);  // the short way, through 0
    Seconds(0.5f);
    EXPECT_EQ(o.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_GT(biggest, 2.2f);
    EXPECT_EQ(j.Position(), (Vec3{4, 0, 0}));
    // Two hops in one second have their tops near 0.25 and 0.75, between frames, so the highest
    // sample stays slightly below 2.
    EXPECT_NEAR(highest, 2, 0.11f);  // sampled every tenth of a second
}

TEST_F(TweenTest, FadeAndColourOnTargetsAndGettersSetters)
{
    auto& o = GameObject::Create("O");
    auto& sprite = o.AddComponent<Sprite>();
    Tween::Fade(sprite, 0, 1).SetEase(Ease::Linear);
    float size = 5;
    // The getter supplies the start value of 5. The link is needed because a getter and a setter
    // name no object.
    Tween::To([&] { return size; }, [&](float v) { size = v; }, 3, 1).SetLink(o);
    Seconds(0.5f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
    Tween::Color(sprite, {1, 0, 0, 1}, 0.5f);
    Seconds(0.5f);
    // The fade and the colour tween end in the same frame. The colour tween is newer and writes
    // last, so alpha ends at 1 and not at the fade's 0.
    EXPECT_EQ(sprite.color, (Engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(size, 3);
    EXPECT_FALSE(Tweens::IsTweening(o));
}
