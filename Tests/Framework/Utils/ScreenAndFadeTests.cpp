// The camera's screen edges, centring a pivot, the canvas-group fade, animator clip lengths and
// the aspect share.

#include <memory>

#include "../FrameworkFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/UI/GetScreen.h"
#include "Framework/UI/RectTransformUtils.h"
#include "Framework/Utils/Utils.h"

using namespace Qel;

namespace {

// Makes a camera whose size is half the height of its view; the width follows from the screen's
// aspect. An empty tag leaves it to be found by name or by being the first.
Engine::Camera& AddCamera(const char* name, Engine::Vec3 at, float size, const char* tag = "")
{
    auto& object = Engine::GameObject::Create(name);
    object.SetTag(tag);
    object.SetPosition(at);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographicSize = size;
    return camera;
}

TEST_F(FrameworkTest, TheScreenEdgesComeFromTheMarkedCameraThenTheNamedOne)
{
    Engine::Screen::SetSize(1600, 800);
    // Without a camera the lookup gives null and the width falls to 0, so callers must expect a
    // view of no size.
    EXPECT_EQ(GetScreen::FindCamera(), nullptr);
    EXPECT_FLOAT_EQ(GetScreen::Width(), 0);

    auto& first = AddCamera("Overlay", {0, 0, -10}, 2);
    EXPECT_EQ(GetScreen::FindCamera(), &first);
    auto& named = AddCamera("Main Camera", {1, 2, -10}, 5);
    EXPECT_EQ(GetScreen::FindCamera(), &named) << "the name wins over being first";
    // Half the height is 5 and the screen is twice as wide as high, so half the width is 10,
    // counted from the camera's x of 1.
    EXPECT_FLOAT_EQ(GetScreen::Left(), 1 - 10);
    EXPECT_FLOAT_EQ(GetScreen::Right(), 1 + 10);
    EXPECT_FLOAT_EQ(GetScreen::Bottom(), 2 - 5);
    EXPECT_FLOAT_EQ(GetScreen::Top(), 2 + 5);
    EXPECT_FLOAT_EQ(GetScreen::Width(), 20);
    EXPECT_FLOAT_EQ(GetScreen::Height(), 10);
    auto min = GetScreen::MinWorld(named), max = GetScreen::MaxWorld(named);
    // The corners keep the camera's own z of -10.
    EXPECT_EQ(min, (Engine::Vec3{-9, -3, -10}));
    EXPECT_EQ(max, (Engine::Vec3{11, 7, -10}));
    // The top left pixel is the upper left corner of the view, and back.
    auto world = GetScreen::ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(world.x, -9);
    EXPECT_FLOAT_EQ(world.y, 7);
    // The z passed in is a distance from the camera: -10 + 10 = 0. Pixel rows count downwards
    // while world y goes up, so row 0 maps to 7 and row 800 to -3.
    EXPECT_FLOAT_EQ(world.z, 0);
    auto screen = GetScreen::WorldToScreenPoint({11, -3, 0});
    EXPECT_FLOAT_EQ(screen.x, 1600);
    EXPECT_FLOAT_EQ(screen.y, 800);

    // Added last and named otherwise, so only its tag can put it ahead of the named camera.
    auto& marked = AddCamera("Scene camera", {0, 0, -10}, 3, "MainCamera");
    EXPECT_EQ(GetScreen::FindCamera(), &marked);
    marked.SetEnabled(false);
    EXPECT_EQ(GetScreen::FindCamera(), &named) << "a switched-off camera is not looked at";
}

TEST_F(FrameworkTest, CentringThePivotLeavesTheElementWhereItWas)
{
    auto& object = Engine::GameObject::Create("Panel");
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // The pivot starts at the upper left corner, so centring moves it right and down by half the
    // size.
    rect.pivot = {0, 1};
    rect.sizeDelta = {200, 100};
    rect.anchoredPosition = {10, 20};
    object.SetLocalScale({2, 0.5f, 1});
    RectTransformUtils::CenterPivot(rect);
    EXPECT_EQ(rect.pivot, (Engine::Vec2{0.5f, 0.5f}));
    // The shift is scaled by the object's local scale: x gains 0.5 * 200 * 2 = 200 and ends at
    // 210, y loses 0.5 * 100 * 0.5 = 25 and ends at -5. Leaving the scale out would make the
    // element jump.
    EXPECT_EQ(rect.anchoredPosition, (Engine::Vec2{10 + 0.5f * 200 * 2, 20 - 0.5f * 100 * 0.5f}));

    // The product of no vectors is {1, 1}, the neutral value; otherwise the components multiply
    // separately: 2 * 4 and 3 * -1.
    EXPECT_EQ(RectTransformUtils::MultiplyV2({}), (Engine::Vec2{1, 1}));
    EXPECT_EQ(RectTransformUtils::MultiplyV2({{2, 3}, {4, -1}}), (Engine::Vec2{8, -3}));
}

TEST_F(FrameworkTest, TheGroupFadeStepsOnRealTimeAndTogglesItsObject)
{
    auto& object = Engine::GameObject::Create("Group");
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();

    // No duration: at once, the object off below 0.01 and the callback in the same step.
    int calls = 0;
    group.alpha = 1;
    RoutineHost::Start(Utils::FadeAction(
        group, -3, 0, [&] { ++calls; }, true));
    // The target of -3 is clamped to 0. No frame has run yet, so the whole fade took place inside
    // Start.
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(calls, 1);

    // Up to a clamped 1 over half a second of real time, even with the game's time stopped.
    Engine::Time::SetTimeScale(0);
    RoutineHost::Start(Utils::FadeAction(
        group, 5, 0.5f, [&] { ++calls; }, true));
    EXPECT_TRUE(object.ActiveSelf()) << "switched on before the first step";
    EXPECT_LT(group.alpha, 1);
    RunFor(0.25f);
    // Half of the half second gives about 0.5; the tolerance allows for time advancing in whole
    // frames.
    EXPECT_NEAR(group.alpha, 0.5f, 0.1f);
    EXPECT_EQ(calls, 1);
    // 0.6 seconds in all, past the end, so alpha rests at exactly 1 and the callback has come once
    // more.
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(calls, 2);
    Engine::Time::SetTimeScale(1);

    // A group destroyed mid-fade ends the fade quietly, without its callback.
    RoutineHost::Start(Utils::FadeAction(group, 0, 1, [&] { ++calls; }));
    // The routine still refers to the group when its object goes. Running on past the one-second
    // fade shows that it notices, and the count stays at 2.
    Engine::Destroy(&object);
    RunFor(1.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameworkTest, ClipLengthsAndTheAspectShare)
{
    auto& object = Engine::GameObject::Create("Figure");
    auto& animator = object.AddComponent<Engine::Animator>();
    // The controller is filled by hand; clip lengths are read from the durations of its states by
    // name.
    animator.controller = std::make_shared<Engine::AnimatorController>();
    animator.controller->states.push_back({.name = "Idle", .duration = 1.5f});
    animator.controller->states.push_back({.name = "Wave", .duration = 0.75f});
    EXPECT_FLOAT_EQ(Utils::GetClipLength(animator, "Wave"), 0.75f);
    // An unknown name gives 0 and logs an error naming the object, so a caller waiting for the
    // clip would not wait at all.
    EXPECT_FLOAT_EQ(Utils::GetClipLength(animator, "Jump"), 0);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Animator [Figure] have no clip with name: Jump"));

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_FLOAT_EQ(Utils::GetAspectDelta(1, 2), 0) << "no camera";
    Engine::Screen::SetSize(1500, 1000);
    AddCamera("Main Camera", {0, 0, -10}, 5);
    // The aspect is 1500 / 1000 = 1.5, halfway between 1 and 2: (1.5 - 1) / (2 - 1) = 0.5.
    EXPECT_FLOAT_EQ(Utils::GetAspectDelta(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(Utils::GetAspectDelta(2, 1), 0.5f) << "the bounds in either order";
    EXPECT_FLOAT_EQ(Utils::GetAspectDelta(2, 3), 0) << "clamped to the lower bound";
    // Equal bounds make the range 0 wide; the answer is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Utils::GetAspectDelta(1.25f, 1.25f), 0) << "equal bounds divide by nothing";
#pragma GCC diagnostic pop
}

}  // namespace
