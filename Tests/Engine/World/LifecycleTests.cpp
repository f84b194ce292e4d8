/*
 * Tests the order in which components live through their steps: Awake and OnEnable at once, Start
 * and Update in a frame, OnDisable and OnDestroy on destruction, and the freeing of memory at the
 * end of the frame. Recorder writes each step to the log shared through the fixture, and tests
 * compare that log after running a number of frames. Further tests cover failing steps, the list
 * of updating components, frame spans and time scale.
 */
#include "Engine/Core/FrameSpans.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Time.h"
#include "WorldFixture.h"

using namespace Engine;

namespace {
struct Recorder : Component {
    ENGINE_COMPONENT(Recorder, Component)
public:
    std::string tag = "r";
    bool* destroyedFlag = nullptr;
    // Tells when the memory is freed, which is a later moment than OnDestroy; the pointer is null
    // unless a test sets it.
    ~Recorder() override
    {
        if (destroyedFlag) *destroyedFlag = true;
    }

protected:
    void Awake() override { WorldTest::log.push_back(tag + ".Awake"); }
    void OnEnable() override { WorldTest::log.push_back(tag + ".OnEnable"); }
    void Start() override { WorldTest::log.push_back(tag + ".Start"); }
    void Update() override { WorldTest::log.push_back(tag + ".Update"); }
    void OnDisable() override { WorldTest::log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { WorldTest::log.push_back(tag + ".OnDestroy"); }
};

// Overrides no step, so the world can drop it from the update list after its first frame.
struct Still : Component {
    ENGINE_COMPONENT(Still, Component)
};

struct Thrower : Component {
    ENGINE_COMPONENT(Thrower, Component)
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

using Lines = std::vector<std::string>;
}  // namespace

TEST_F(WorldTest, AddingRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate)
{
    auto& o = GameObject::Create("A");
    o.AddComponent<Recorder>();
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(WorldTest, InactiveObjectComesToLifeOnFirstActivation)
{
    auto& parent = GameObject::Create("P");
    parent.SetActive(false);
    auto& child = GameObject::Create("C", &parent);
    child.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    // Activating the parent wakes the child at once, but Start is missing from the log because no
    // frame has run since.
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "r.OnDisable");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(WorldTest, DestroyDisablesThenDestroysAndFreesAtEndOfFrame)
{
    bool freed = false;
    auto& o = GameObject::Create("A");
    auto& r = o.AddComponent<Recorder>();
    r.destroyedFlag = &freed;
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(o);
    Frames(1);
    log.clear();
    Destroy(o);
    EXPECT_EQ(log, (Lines{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(freed);  // memory is kept until the frame ends
    // The component still exists in memory, so the throw comes from the reference noticing its
    // destruction, not from the memory being gone.
    EXPECT_THROW((void)ref->tag, DeadReference);
    Frames(1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(log.size(), 2u);  // no update after destruction
}

TEST_F(WorldTest, DestroyingAComponentLeavesItsObject)
{
    auto& o = GameObject::Create("A");
    auto& r = o.AddComponent<Recorder>();
    Destroy(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_TRUE(o.Alive());
    EXPECT_TRUE(o.Components().empty());
}

TEST_F(WorldTest, DelayedDestroyUsesScaledTime)
{
    auto& o = GameObject::Create("A");
    Ref<GameObject> ref(o);
    // 0.5 seconds are 30 frames at a sixtieth each: after 20 the object still lives, after 40 it
    // is gone.
    Destroy(o, 0.5f);
    Frames(20);
    EXPECT_TRUE(ref);
    Frames(20);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, AFailingStepIsLoggedWithTheObjectAndOthersGoOn)
{
    auto& bad = GameObject::Create("Bad");
    bad.AddComponent<Thrower>();
    auto& good = GameObject::Create("Good");
    good.AddComponent<Recorder>();
    Frames(2);
    ASSERT_FALSE(problems.empty());
    // The message names the object, the kind of component in brackets and the step that failed.
    EXPECT_NE(problems[0].find("Bad (Thrower) Update"), std::string::npos) << problems[0];
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2);
}

// A slow frame of the playtest's trace says where it went: the world's passes and the kinds of
// component whose steps ran, each once however many objects share it; nothing when spans are off.
TEST_F(WorldTest, FrameSpansNameThePassesAndTheKindsOfComponentThatRan)
{
    GameObject::Create("A").AddComponent<Recorder>();
    GameObject::Create("B").AddComponent<Recorder>();
    GameObject::Create("C").AddComponent<Still>();
    // Still leaves the update list during this frame, which is why it runs before the spans are
    // switched on.
    Frames(1);
    FrameSpans::Enable(true);
    FrameSpans::Clear();
    Frames(1);
    std::vector<std::string> names;
    for (const auto& [name, ms] : FrameSpans::Current()) {
        names.push_back(name);
        EXPECT_GE(ms, 0.0) << name;
    }
    FrameSpans::Enable(false);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Recorder"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Still"), 0);  // it left the update list
    EXPECT_NE(std::find(names.begin(), names.end(), "updates"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "routines"), names.end());
    Frames(1);
    EXPECT_TRUE(FrameSpans::Current().empty());
}

TEST_F(WorldTest, ComponentsThatDoNotUpdateCostNothingAfterTheFirstFrame)
{
    for (int i = 0; i < 10; ++i) GameObject::Create("S").AddComponent<Still>();
    GameObject::Create("R").AddComponent<Recorder>();
    // Ten Still and one Recorder start in the list; after one frame Recorder alone remains.
    EXPECT_EQ(World::UpdateListSizes().first, 11u);
    Frames(1);
    EXPECT_EQ(World::UpdateListSizes(), (std::pair<std::size_t, std::size_t>{1, 0}));
}

TEST_F(WorldTest, TimeScaleZeroStopsScaledTimeButFramesGoOn)
{
    Time::SetTimeScale(0);
    auto before = Time::FrameCount();
    Frames(10);
    EXPECT_EQ(Time::FrameCount(), before + 10);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 10.f / 60, 1e-4);
    Time::SetTimeScale(1);
    // Five seconds come in, but the time step that components see is held at MaximumDeltaTime.
    Engine::World::Step(5.f, false);  // a long frame is capped
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime);
}
