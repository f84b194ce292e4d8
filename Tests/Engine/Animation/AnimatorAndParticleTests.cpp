/*
 * Runs Animator and ParticleSystem inside a stepped world and compares their state with values
 * worked out by hand. Play moves the world on in frames of a tenth of a second, so all times here
 * are multiples of that. The animator tests read its effects from the object's scale and from two
 * small components, Faded and Posed, that receive alpha and skeleton animations. The particle
 * tests count particles or collect their quads. Problems logged on the way gather in the fixture's
 * list.
 */
#include <string>
#include <vector>

#include "Engine/Animation/AnimationTrackTarget.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/TweenTarget.h"
#include "Tests/Engine/World/WorldFixture.h"

using namespace Engine;

namespace {

void Play(float s)
{
    // Rounded, not cut off: a float quotient such as 0.3 / 0.1 may land just under the whole
    // number, and cutting it would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(s / 0.1f)); i < n; ++i) World::Step(0.1f, false);
}

struct Faded : Component, IAlphaTarget {
    ENGINE_COMPONENT(Faded, Component)
public:
    float alpha = 1;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// Writes down the names it is asked to play and ignores track and loop, so a test can see which
// animations were started and how often.
struct Posed : Component, ISkeletonTrackTarget {
    ENGINE_COMPONENT(Posed, Component)
public:
    std::vector<std::string> played;
    void SetTrackAnimation(int, const std::string& name, bool) override { played.push_back(name); }
};

// Hidden leads to Showing by trigger, and Showing to Shown by itself when its 0.5 s of keys are
// over. The star lets hide act from whatever state is current. Busy and Many have no keys and
// serve to test the bool and the int condition.
const char* cloud = R"({
  "parameters": {"show": "trigger", "hide": "trigger", "busy": "bool", "count": "int"},
  "start": "Hidden",
  "states": [
    {"name": "Hidden", "scale": [{"time": 0, "value": 0}], "alpha": [{"time": 0, "value": 0}]},
    {"name": "Showing", "next": "Shown",
     "scale": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}], "alpha": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
    {"name": "Shown", "animation": "bob", "animationLoop": true},
    {"name": "Hiding", "next": "Hidden", "scale": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]},
    {"name": "Busy"}, {"name": "Many"}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Showing", "trigger": "show"},
    {"from": "*", "to": "Hiding", "trigger": "hide"},
    {"from": "Shown", "to": "Busy", "bool": "busy"},
    {"from": "Busy", "to": "Many", "int": "count", "greater": 2}
  ]})";

}  // namespace

TEST_F(WorldTest, AnimatorFollowsTriggersFlagsAndNumbers)
{
    std::string error;
    auto controller = AnimatorController::Parse(cloud, "cloud.json", error);
    ASSERT_TRUE(controller) << error;
    auto& o = GameObject::Create("Cloud");
    // An own scale other than 1 shows whether the keys multiply it or replace it.
    o.SetLocalScale({2, 2, 1});
    auto& faded = o.AddComponent<Faded>();
    auto& posed = o.AddComponent<Posed>();
    auto& animator = o.AddComponent<Animator>();
    animator.controller = controller;
    Play(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_EQ(o.LocalScale(), (Vec3{0, 0, 1}));

    animator.SetTrigger("show");
    Play(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Showing");
    // The frame that took the transition stands at time 0 of Showing, so three more make 0.3 s of
    // 0.5: alpha 0.6, and scale 2 * 0.6 = 1.2.
    Play(0.3f);
    EXPECT_NEAR(faded.alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(o.LocalScale().x, 1.2f, 1e-4f);  // keys multiply the object's own scale
    Play(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_EQ(posed.played, (std::vector<std::string>{"bob"}));
    animator.SetTrigger("show");  // no transition uses it here: it waits
    animator.SetBool("busy", true);
    Play(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Busy");
    // The condition is strictly greater than 2, so 2 itself must not fire it.
    animator.SetInteger("count", 2);
    Play(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Busy");
    animator.SetInteger("count", 3);
    Play(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Many");
    animator.SetTrigger("hide");
    Play(0.6f);
    // Hidden again, and the waiting "show" fired at once from there.
    EXPECT_EQ(animator.CurrentState(), "Showing");
    animator.ResetAllTriggers();
    // A name that the controller does not declare is reported as a problem, the only one of this
    // test.
    animator.SetTrigger("nothing");
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(WorldTest, AnimatorFilesWithMistakesAreRefused)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\"states\": [\n{\"name\": \"A\"},\n]}", "a.json:3:"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "go"}]})",
         "unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "trigger": "go"}]})",
         "undeclared parameter"},
        {R"({"parameters": {"go": "shout"}, "states": [{"name": "A"}]})", "must be \"trigger\""},
    };
    // Each text must be refused with a message that names its own mistake. In the first, the comma
    // after the only state is found wrong at the bracket on the third line, hence the position.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.text, "a.json", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(WorldTest, ParticlesAreEmittedByRateAndBurstsAndDieWithTheirLifetime)
{
    auto& o = GameObject::Create("Stars");
    // Kept inactive while it is set up, so the component comes to life with these values and not
    // with its defaults; playOnAwake in particular must be off by then.
    o.SetActive(false);
    auto& stars = o.AddComponent<ParticleSystem>();
    stars.playOnAwake = false;
    stars.rateOverTime = 10;
    stars.bursts = {{0, 5}, {0.5f, 3}};
    stars.startLifetime = {0.75f, 0.75f};
    stars.duration = 1;
    stars.looping = false;
    o.SetActive(true);
    EXPECT_FALSE(stars.IsPlaying());
    stars.Play();
    Play(0.5f);
    // Five frames at 10 a second give 5, the burst at 0 gives 5, and the burst at 0.5 s, due in
    // the last of these frames, gives 3.
    EXPECT_EQ(stars.ParticleCount(), 5u + 5u + 3u);
    Play(0.3f);
    EXPECT_EQ(stars.ParticleCount(), 5u + 8u + 3u);
    Play(0.1f);  // those of the first frame (the burst and one of the rate's) have lived their 0.75 s
    EXPECT_EQ(stars.ParticleCount(), 16u + 1u - 5u - 1u);
    Play(0.1f);
    // The full second of duration is over, so nothing more is emitted, but younger particles are
    // still in flight: playing and alive are separate answers.
    EXPECT_FALSE(stars.IsPlaying());
    EXPECT_TRUE(stars.IsAlive());
    Play(1);
    EXPECT_EQ(stars.ParticleCount(), 0u);
    EXPECT_FALSE(stars.IsAlive());

    stars.maxParticles = 4;
    // Emit works on a stopped system too, and the cap cuts the ten down to four.
    stars.Emit(10);
    EXPECT_EQ(stars.ParticleCount(), 4u);
    stars.Clear();
    EXPECT_EQ(stars.ParticleCount(), 0u);
}

TEST_F(WorldTest, ParticlesFlyFallAndFadeInTheirSpace)
{
    auto& o = GameObject::Create("Puff");
    o.SetPosition({10, 0, 0});
    o.SetActive(false);
    auto& puff = o.AddComponent<ParticleSystem>();
    puff.playOnAwake = false;
    puff.shape = ParticleShape::Cone;
    // With no angle and no radius the cone shrinks to one line, so the particle starts at the
    // object's position and flies straight up, with no chance in the result.
    puff.angle = 0;
    puff.radius = 0;
    puff.startSpeed = {2, 2};
    puff.startLifetime = {2, 2};
    puff.gravity = {0, -4};
    puff.startSize = {1, 1};
    puff.sizeOverLifetime = {1, 0};
    puff.colorOverLifetimeEnd = Color{1, 1, 1, 0};
    puff.simulationSpace = ParticleSpace::World;
    o.SetActive(true);
    puff.Emit(1);
    Play(0.5f);
    o.SetPosition({0, 0, 0});  // world-space particles stay behind
    Play(0.5f);
    std::vector<ParticleQuad> quads;
    puff.CollectQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    // Up at 2 a second under a fall of 4: y = 2t - 2t^2 in steps of a tenth.
    EXPECT_NEAR(quads[0].center.x, 10, 1e-4f);
    // Gravity changes the speed before each move, so frame k moves 0.1 * (2 - 0.4k). Over ten
    // frames that is 2 - 0.04 * 55 = -0.2, not the 0 of the exact curve.
    EXPECT_NEAR(quads[0].center.y, 2 * 1.f - 4 * 0.55f, 1e-3f);
    // One second of a life of two: size and alpha are both halfway from 1 to 0.
    EXPECT_NEAR(quads[0].size, 0.5f, 1e-4f);
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);

    puff.Clear();
    puff.simulationSpace = ParticleSpace::Local;
    puff.gravity = {0, 0};
    puff.Emit(1);
    Play(0.5f);
    o.SetPosition({5, 0, 0});  // local-space particles go with the system
    // Emptied first, so that the first quad is the new particle's and not the one collected
    // before.
    quads.clear();
    puff.CollectQuads(quads);
    EXPECT_NEAR(quads[0].center.x, 5, 1e-4f);
    // Without gravity the particle has risen 2 * 0.5 = 1, measured from the system, which itself
    // moved sideways only.
    EXPECT_NEAR(quads[0].center.y, 1, 1e-4f);
}
