// Ropes and tubes: the points a line passes through, cutting a rope, a thrown rope's flight and
// its nodes, and the pieces that follow a finger or a target.

#include <gtest/gtest.h>

#include <SDL.h>

#include "../../Engine/Input/MouseEvents.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Rope/Fonendo.h"
#include "Game/Scripts/Rope/HookFollow.h"
#include "Game/Scripts/Rope/Rope2dLine.h"
#include "Game/Scripts/Rope/RopeScript.h"
#include "Game/Scripts/Rope/ThrowHook.h"
#include "Game/Scripts/Rope/TubeRopeLine.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Engine::GameObject;
using Engine::HingeJoint2D;
using Engine::LineRenderer;
using Engine::Rigidbody2D;
using Engine::Vec3;

// The parent is given before the position is set, so a point made under a rope is already its
// child when it is placed. The scene owns the object and callers keep only a reference.
GameObject& At(const std::string& name, Vec3 position, GameObject* parent = nullptr)
{
    auto& o = GameObject::Create(name, parent);
    o.SetPosition(position);
    return o;
}

// Without gravity a body stays where the test put it while frames run, so the exact coordinates
// checked later are not disturbed by falling.
Rigidbody2D& Floating(GameObject& o)
{
    auto& body = o.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    return body;
}

// Only x is compared, which is enough because the ropes here are laid out along the x axis. Whole
// numbers keep the exact float comparison valid.
std::vector<float> Xs(const LineRenderer& line)
{
    std::vector<float> xs;
    xs.reserve(line.positions.size());
    for (auto& p : line.positions) xs.push_back(p.x);
    return xs;
}

class RopeTest : public FrameworkTest {
protected:
    // Input is cleared before the base fixture goes down, because a test may end with the mouse
    // button still pressed, as the stethoscope one does, and the press would reach the next test.
    void TearDown() override
    {
        Engine::Input::Reset();
        FrameworkTest::TearDown();
    }
    static void Mouse(Uint32 type, float x, float y) { TestInput::Mouse(type, x, y); }
    // Each game frame gets its own input frame, begun just before it, so a press or release sent
    // earlier is carried through the frames as held or let go.
    static void InputFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Engine::Input::BeginFrame();
            Frames(1);
        }
    }
};

TEST_F(RopeTest, TheTubeFollowsItsPointsInOrderAndVanishesWhileOff)
{
    auto& tube = GameObject::Create("Tube");
    auto& line = tube.AddComponent<LineRenderer>();
    At("C0", {1, 0, 0}, &tube);
    At("C1", {2, 0, 0}, &tube);
    auto& end = At("End", {9, 0, 0});
    auto& start = At("Start", {-9, 0, 0});
    auto& rope = tube.AddComponent<Game::TubeRopeLine>();
    rope.list_ManualEndPoints = {&end};
    rope.list_ManualStartPoints = {&start};

    // With isAutoGetChildren still off, the line takes list_Points as it stands: the children C0
    // and C1 and the two manual lists add nothing.
    rope.list_Points = {&start, &end};
    Frames(1);
    EXPECT_EQ(Xs(line), (std::vector<float>{-9, 9}));

    // Now the children are gathered in order and framed by the manual lists. The end points come
    // first and the start points last, which gives 9, then 1 and 2, then -9.
    rope.isAutoGetChildren = true;
    Frames(1);
    EXPECT_EQ(Xs(line), (std::vector<float>{9, 1, 2, -9}));
    // Moving a point is enough: the positions are read again in the next frame, with no call on
    // the rope.
    end.SetPosition({7, 0, 0});
    Frames(1);
    EXPECT_EQ(Xs(line).front(), 7);

    // Switching off empties the line at once, before a frame has run. The two frames after it
    // prove that the per-frame update does not fill it again.
    rope.SetEnableDisable(false);
    EXPECT_TRUE(line.positions.empty());
    Frames(2);
    EXPECT_TRUE(line.positions.empty());
    rope.SetEnableDisable(true);
    Frames(1);
    EXPECT_EQ(line.positions.size(), 4u);
}

TEST_F(RopeTest, CuttingARopeOfSevenKeepsThreeAndGivesThreeToTheNewRope)
{
    auto& holder = GameObject::Create("Rope");
    // The holder stays inactive while it is filled, so the rope wakes with its seven segments
    // present and its order set. The line is checked right after activation, without a frame.
    holder.SetActive(false);
    auto& line = holder.AddComponent<LineRenderer>();
    line.width = 0.3f;
    auto& rope = holder.AddComponent<Game::Rope2dLine>();
    rope.oderInLayer = 4;
    rope._targetColor = {1, 0, 0, 1};
    for (int i = 0; i < 7; ++i) {
        auto& segment = At("Segment_(" + std::to_string(i) + ")", {float(i), 0, 0}, &holder);
        // Only the middle segment, 7 / 2 = 3, gets a hinge, because that is the one the cut must
        // take away.
        if (i == 3) segment.AddComponent<HingeJoint2D>();
    }
    At("Knot", {50, 0, 0}, &holder);  // not a segment
    holder.SetActive(true);
    EXPECT_EQ(Xs(line), (std::vector<float>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(line.sortingOrder, 4);

    // The cut falls on segment 3, which then belongs to neither line: 0, 1, 2 stay and 4, 5, 6 go
    // to the new rope. Width and target colour are carried over, so both halves look alike.
    auto* other = rope.SetBreakRope();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->gameObject().Name(), "NewRope");
    EXPECT_EQ(Xs(line), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(Xs(*other->Line()), (std::vector<float>{4, 5, 6}));
    EXPECT_FLOAT_EQ(other->Line()->width, 0.3f);
    EXPECT_FLOAT_EQ(other->_targetColor.r, 1);
    // The hinge is looked for only after a frame has passed. The segment itself must still exist,
    // since the lookup by name is dereferenced.
    Frames(1);
    EXPECT_EQ(GameObject::FindByName("Segment_(3)")->GetComponent<HingeJoint2D>(), nullptr);

    // The order can be raised for a moment and put back.
    rope.SetAddLineOrder(3);
    EXPECT_EQ(line.sortingOrder, 7);
    // The default remains the 4 taken from oderInLayer. Neither the raised 4 + 3 = 7 nor this 1
    // replaces it, so the reset gives 4 again.
    rope.SetNewLineOrder(1);
    rope.SetDefaultLineOrder();
    EXPECT_EQ(line.sortingOrder, 4);
}

TEST_F(RopeTest, WithTheTopHookTheLinePassesThroughWhatItsSegmentsHangFrom)
{
    auto& target = At("HookTarget", {20, 0, 0});
    // The follower stands at 19 and its target at 20, so the result tells which of the two the
    // line passes through.
    auto& follower = At("Follower", {19, 0, 0});
    auto& body = Floating(follower);
    follower.AddComponent<Game::HookFollow>().target = &target;

    auto& holder = GameObject::Create("Rope");
    holder.SetActive(false);
    holder.AddComponent<LineRenderer>();
    auto& rope = holder.AddComponent<Game::Rope2dLine>();
    rope.isIncludeTopHook = true;
    for (int i = 0; i < 3; ++i) {
        auto& segment = At("Segment_(" + std::to_string(i) + ")", {float(i), 0, 0}, &holder);
        Floating(segment);
        // The first segment's hinge is ignored; the second's counts even while switched off.
        if (i < 2) {
            auto& hook = At("Hinge", {float(i), 0, 0}, &segment);
            hook.AddComponent<HingeJoint2D>().connectedBody = &body;
            if (i == 1) hook.SetActive(false);
        }
    }
    holder.SetActive(true);
    // Segment 1 adds its own point and then 20, the place of the target that the connected body
    // follows, not the body's own 19. Segment 2 has no hinge and adds only itself.
    EXPECT_EQ(Xs(*rope.Line()), (std::vector<float>{0, 1, 20, 2}));

    // Manual nodes replace the gathered segments and keep the order given, so Segment_(0) drops
    // out. Segment_(1) is again not the first, and its hook still counts.
    rope.SetManualNodes({GameObject::FindByName("Segment_(2)"), GameObject::FindByName("Segment_(1)")});
    EXPECT_EQ(Xs(*rope.Line()), (std::vector<float>{2, 1, 20}));
}

TEST_F(RopeTest, ARopeFadesTowardItsColourAndThenItsAlpha)
{
    auto& holder = GameObject::Create("Rope");
    auto& line = holder.AddComponent<LineRenderer>();
    line.color = {1, 1, 1, 1};
    auto& rope = holder.AddComponent<Game::Rope2dLine>();
    // The colour's alpha and the separate alpha fade both aim at 0.5, so they agree on the result.
    // Red has to travel from 1 to 0, while blue must stay at 1.
    rope.LerpColor({0, 0, 1, 0.5f});
    rope.LerpColor_A(0.5f);
    Frames(240);
    EXPECT_NEAR(line.color.r, 0, 0.01f);
    EXPECT_NEAR(line.color.b, 1, 0.01f);
    EXPECT_NEAR(line.color.a, 0.5f, 0.01f);
}

// A hook at the origin with its rope start template and its destiny 10 units to the right.
class ThrownRopeTest : public RopeTest {
protected:
    // The templates are inactive so that they take no part in the scene themselves. The hook is
    // activated last because it makes its rope on waking, and by then the destiny and the rope
    // start must be in place. ASSERT_NE needs a function returning void.
    void Build(bool immediate)
    {
        auto& node = GameObject::Create("NodeTemplate");
        node.SetActive(false);
        Floating(node);
        node.AddComponent<HingeJoint2D>();
        auto& start = GameObject::Create("RopeStart");
        start.SetActive(false);
        start.AddComponent<Rigidbody2D>().bodyType = Engine::RigidbodyType2D::Kinematic;
        start.AddComponent<HingeJoint2D>();
        auto& script = start.AddComponent<Game::RopeScript>();
        script.nodeTemplate = &node;
        script.setImmediate = immediate;
        At("HookDestiny", {10, 0, 0});

        auto& hookObject = GameObject::Create("Hook");
        hookObject.SetActive(false);
        hookBody = &Floating(hookObject);
        hook = &hookObject.AddComponent<Game::throwhook>();
        hook->srcHook = &start;
        hookObject.SetActive(true);
        rope = hook->CurrentRope();
        ASSERT_NE(rope, nullptr);
        // The listener can be added after the hook wakes because the nodes are laid in later
        // frames: the rope built at once still reports all five.
        rope->OnNodeCreated.Add(nullptr, [this](Game::RopeScript*, GameObject* n) { nodes.push_back(n); });
    }
    Game::throwhook* hook = nullptr;
    Rigidbody2D* hookBody = nullptr;
    Game::RopeScript* rope = nullptr;
    // Nodes in the order they were laid, from the one next to the rope start to the one next to
    // the hook. The scene owns them.
    std::vector<GameObject*> nodes;
};

TEST_F(ThrownRopeTest, TheRopeStartArrivesInTenFramesAtAnyFrameRateAndHangsOnTheHookOnce)
{
    for (float dt : {1.f / 60, 1.f / 30}) {
        Build(false);
        EXPECT_FLOAT_EQ(hook->DefaultDistance(), 10);
        auto& start = rope->gameObject();
        // The step is one unit per frame, not per second: nine frames give x = 9 and the tenth
        // gives 10, whether dt is 1/60 or 1/30.
        for (int i = 0; i < 9; ++i) Frames(1, dt);
        EXPECT_FLOAT_EQ(start.Position().x, 9) << dt;
        EXPECT_FALSE(rope->Attached());
        Frames(1, dt);
        EXPECT_FLOAT_EQ(start.Position().x, 10) << dt;
        EXPECT_TRUE(rope->Attached());
        ASSERT_FALSE(nodes.empty());
        // Each node hangs from the one laid before it, the last one from the hook.
        EXPECT_EQ(start.GetComponent<HingeJoint2D>()->connectedBody.Get(), nodes.front()->GetComponent<Rigidbody2D>());
        EXPECT_EQ(nodes.back()->GetComponent<HingeJoint2D>()->connectedBody.Get(), hookBody);
        std::size_t laid = nodes.size();
        // Once attached the rope must stop growing, so further frames leave the count as it was.
        Frames(5, dt);
        EXPECT_EQ(nodes.size(), laid);
        // The second frame rate needs a fresh world, because Build makes objects with the same
        // names again. The node pointers die with the old world and must be dropped before the
        // next Build adds its own.
        Engine::World::Shutdown();
        Engine::SceneManager::CreateScene("Test");
        nodes.clear();
    }
}

TEST_F(ThrownRopeTest, ARopeBuiltAtOnceLaysOneNodePerLengthFromTheDestinyToTheHook)
{
    Build(true);
    Frames(1);
    auto& start = rope->gameObject();
    EXPECT_FLOAT_EQ(start.Position().x, 10);
    // The 10 units are divided into steps of 2, so the nodes stand at 8, 6, 4, 2 and 0, and the
    // last one lies at the hook.
    ASSERT_EQ(nodes.size(), 5u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->Parent(), &start);
        EXPECT_NEAR(nodes[i]->Position().x, 8 - 2.f * i, 0.05f) << i;
    }
    EXPECT_TRUE(rope->Attached());
    EXPECT_EQ(nodes.back()->GetComponent<HingeJoint2D>()->connectedBody.Get(), hookBody);
}

TEST_F(RopeTest, ARopeInASceneFileIsThrownToItsDestinyAndGrowsNodes)
{
    WriteContent("Scenes/Rope.xml", R"(<scene>
  <object name="NodeTemplate" id="node" active="false"><Rigidbody2D gravityScale="0"/><HingeJoint2D/></object>
  <object name="RopeStart" id="start" active="false">
    <Rigidbody2D bodyType="Kinematic"/><HingeJoint2D/><RopeScript nodeTemplate="#node" distance="0.5" speed="0.25"/>
  </object>
  <object name="HookDestiny" position="3 4 0"/>
  <object name="Hook"><Rigidbody2D gravityScale="0"/><throwhook srcHook="#start" speed="6"/></object>
  <object name="Wire"><LineRenderer/><TubeRopeLine isAutoGetChildren="true"/><Rope2dLine oderInLayer="2"/></object>
</scene>)");
    WriteContent("Scenes/BuildList.txt", "Rope\n");
    Engine::SceneManager::LoadScene("Rope");
    Frames(30);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, ""));
    auto* hook = GameObject::FindByName("Hook")->GetComponent<Game::throwhook>();
    ASSERT_NE(hook->CurrentRope(), nullptr);
    EXPECT_TRUE(hook->CurrentRope()->Attached());
    // The hook has no position in the scene, so it stands at the origin, and the destiny at (3, 4)
    // is 5 units away.
    EXPECT_FLOAT_EQ(hook->DefaultDistance(), 5);
    EXPECT_GT(hook->RopeStart()->ChildCount(), 0u);
}

TEST_F(RopeTest, AnImmediateFollowerEasesInThenHoldsOnToItsTarget)
{
    auto& target = At("Target", {10, 0, 0});
    auto& follower = At("Follower", {0, 0, 0});
    auto& follow = follower.AddComponent<Game::HookFollow>();
    follow.followImmediate = true;
    follow.SetTarget(&target);
    Frames(1);
    // 4 units a second of the way: a fifteenth of the distance in a frame.
    EXPECT_NEAR(follower.Position().x, 10 * 4.f / 60, 1e-3f);
    while (!follow.InRange()) Frames(1);
    EXPECT_LT(10 - follower.Position().x, 0.5f);
    // Once the target is reached the follower no longer eases. It covers this jump of about 20
    // units in one frame, where a fifteenth of the way would be little more than 1.
    target.SetPosition({30, 5, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(follower.Position().x, 30);
    EXPECT_FLOAT_EQ(follower.Position().y, 5);
}

TEST_F(RopeTest, TheStethoscopeHeadGrowsWhileHeldAndShrinksWhenLetGo)
{
    Engine::Screen::SetSize(1280, 720);
    auto& head = At("Head", {0, 0, 0});
    head.SetLocalScale({0.8f, 0.8f, 0.8f});
    auto& fonendo = head.AddComponent<Game::Dravik::nAmbulanceFonendo::Fonendo>();
    EXPECT_EQ(Game::Dravik::nAmbulanceFonendo::Fonendo::Instance(), &fonendo);
    fonendo.SetEnableDisableDrag(true);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    // At full size the head is 0.8 * 1.75 = 1.4. It grows over many frames, so the test waits long
    // enough for it to settle.
    InputFrames(180);
    EXPECT_NEAR(head.LocalScale().x, 0.8f * 1.75f, 0.01f);
    EXPECT_GT(head.Position().Length(), 1);  // it went after the finger

    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    InputFrames(180);
    EXPECT_NEAR(head.LocalScale().x, 0.8f, 0.01f);

    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    InputFrames(60);
    // Dragging is switched off with the button still down. The target scale drops back to 0.8 at
    // once, but the visible scale follows over frames, so its size is noted before Return.
    fonendo.SetEnableDisableDrag(false);
    EXPECT_FLOAT_EQ(fonendo.TargetScale(), 0.8f);
    float grown = head.LocalScale().x;
    fonendo.Return();
    InputFrames(70);
    EXPECT_NEAR(head.Position().x, 0, 1e-4f);
    EXPECT_LT(head.LocalScale().x, grown - 0.1f);
}

}  // namespace
