/*
 * Builds the objects that cart tests need in memory, with no asset files, and moves the world on
 * in fixed steps. SetUp makes the camera and the game state; the helpers then put figures and
 * boxes on objects of the test's choosing, and MakeCart joins them into a whole cart that is awake
 * when it is returned. The helpers are static and keep nothing between calls, so the state pointer
 * is the one thing this class adds for tests to share.
 */
#pragma once
// A world for the cart scenes' tests: a main camera at the origin (the screen runs from x -9.6 to
// 9.6), a game state, figures that know every animation name the carts ask for, and a pointer.

#include <SDL.h>

#include <cstddef>
#include <string>

#include "../../Engine/Input/MouseEvents.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"

class RunnerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the camera and the state are created in the world it
        // prepares. TearDown runs the other way round, with the base last.
        FrameworkTest::SetUp();
        MainCamera();
        state = &Engine::GameObject::Create("State").AddComponent<Game::MainGameController>();
    }
    void TearDown() override
    {
        // Input is static and outlives the test object, so it is reset here to keep a button
        // pressed in one test from being seen in the next.
        Engine::Input::Reset();
        FrameworkTest::TearDown();
    }

    // Every animation lasts `seconds`; the cart's skins are Telega_1 to Telega_4.
    static Engine::SkeletonAnimation& Figure(Engine::GameObject& object, float seconds = 0.5f)
    {
        // The figure is written as skeleton JSON and read by the ordinary parser, so clip lookup
        // works as it does for a loaded file. A clip that a controller asks for by name has to be
        // added to this text.
        std::string animations;
        for (const char* name : {"walk",
                                 "bounce",
                                 "walk_box",
                                 "stand_up",
                                 "crashes_into_barrier",
                                 "halat_0",
                                 "halat_8",
                                 "table_telega_0",
                                 "table_telega_6",
                                 "vedro_telega_0",
                                 "vedro_telega_7",
                                 "S_0",
                                 "S_1",
                                 "Bucket_0",
                                 "Bucket_1",
                                 "run_telega_0_box_toy",
                                 "run_telega_1_box_toy",
                                 "kust_telega_0",
                                 "kust_telega_10",
                                 "idel_hat"}) {
            // Entries written in these loops end in a comma, so the entry after the last loop is
            // written without one; otherwise the object would not be valid JSON.
            animations += fmt::format(R"("{}": {{"duration": {}}},)", name, seconds);
        }
        for (int i = 0; i <= 10; ++i)
            for (const char* who : {"tibbo", "wendel", "bexo", "ulmish"})
                animations += fmt::format(R"("run_telega_{}_{}": {{"duration": {}}},)", i, who, seconds);
        for (int i = 0; i <= 10; ++i) {
            animations += fmt::format(R"("run_telega_{}": {{"duration": {}}},)", i, seconds);
            animations += fmt::format(R"("run_telega_blusette_{}": {{"duration": {}}},)", i, seconds);
        }
        for (const char* stem : {"walk", "sit", "up"})
            animations += fmt::format(R"("run_telega_{}_bexo": {{"duration": {}}},)", stem, seconds);
        animations += fmt::format(R"("run_telega_idle_bolen_bexo": {{"duration": {}}})", seconds);
        // Here the comma leads: the default skin comes first without one and each Telega skin
        // brings its own, so the list stays valid however many are added.
        std::string skins = R"("default": {"body": {"body": {"width": 1, "height": 1}}})";
        for (int i = 1; i <= 4; ++i)
            skins += fmt::format(R"(, "Telega_{}": {{"body": {{"body": {{"width": 1, "height": 1}}}}}})", i);
        // In a format string a doubled brace gives a single literal one, so the triple braces
        // around skins and animations mean "an object holding this text".
        auto data =
            Engine::SkeletonFile::ParseSkeleton(fmt::format(R"({{"skeleton": "test", "bones": [{{"name": "root"}}],
                "slots": [{{"name": "body", "bone": "root", "attachment": "body"}}],
                "skins": {{{}}}, "animations": {{{}}}}})",
                                                            skins, animations),
                                                "test.json");
        EXPECT_TRUE(data) << data.error;
        auto& figure = object.AddComponent<Engine::SkeletonAnimation>();
        figure.SetData(data.value);
        return figure;
    }
    // A cart of the given kind on its three lanes, with its four figures and its position point;
    // `fill` adds what must be on it before it wakes, as the rider.
    template <class Cart, class Fill>
    static Cart& MakeCart(Fill&& fill)
    {
        auto& object = Engine::GameObject::Create("Cart");
        object.SetTag("Player");
        // The cart stays switched off until its lanes, figures and point are set, since it needs
        // them as it wakes. It is then switched on and stepped one frame, so callers get a cart
        // that has started.
        object.SetActive(false);
        object.SetPosition({-4, -2.5f, 0});
        Box(object, 1.5f);
        auto& cart = object.AddComponent<Cart>();
        // The cart's y of -2.5 matches index 1 here, so it begins on the middle lane.
        cart.lineCoordinates = {-3.5f, -2.5f, -1.5f};
        // The figures are children of the cart, so they move with it from lane to lane.
        auto skeleton = [&object](const char* name) { return &Figure(Engine::GameObject::Create(name, &object)); };
        cart.tibbo = skeleton("Tibbo");
        cart.wendle = skeleton("Wendle");
        cart.blusette = skeleton("Blusette");
        cart.telega = skeleton("Telega");
        cart.positionController = &Engine::GameObject::Create("Point", &object);
        fill(object, cart);
        object.SetActive(true);
        Frames(1);
        return cart;
    }
    // The animation a figure plays now.
    static std::string Now(const Engine::Ref<Engine::SkeletonAnimation>& s) { return s->CurrentName(); }
    static Engine::BoxCollider2D& Box(Engine::GameObject& object, float size = 1)
    {
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.size = {size, size};
        box.isTrigger = true;
        return box;
    }
    static void Mouse(Uint32 type, float x, float y) { TestInput::Mouse(type, x, y); }
    // Every pooled copy there is, in use or waiting.
    static std::size_t Copies()
    {
        std::size_t n = 0;
        // A pool entry may have no ferula; it then counts as 0.
        for (auto& part : Game::PoolManager::Pools()) n += part.ferula ? part.ferula->Objects().size() : 0;
        return n;
    }
    static void InputFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Frames steps the world without beginning an input frame, so tests that send mouse
            // events have to step through here instead.
            Engine::Input::BeginFrame();
            Frames(1);
        }
    }
    static void Frames(int n)
    {
        // One step is 1/60 s whatever the real time, so Frames(30) is half a second on any
        // machine.
        for (int i = 0; i < n; ++i) Engine::World::Step(1.f / 60, false);
    }

    // Set anew in SetUp and not owned: the component belongs to the "State" object.
    Game::MainGameController* state = nullptr;
};
