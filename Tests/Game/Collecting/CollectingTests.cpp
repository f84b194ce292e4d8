// The collecting game: the basket follows only a press that began on it and stays where it is let
// go; a caught book counts and goes back to the pool, a missed one goes back uncounted; the clock
// stops the books at 85 % of the level and ends it on time, leaving the first cabinet's mark.

#include <SDL.h>
#include <gtest/gtest.h>

#include "../../Engine/Input/MouseEvents.h"
#include "../../Framework/FrameworkFixture.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Physics2DRaycaster.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/Activities/Collecting/Basket.h"
#include "Game/Scripts/Activities/Collecting/BasketTrigger.h"
#include "Game/Scripts/Activities/Collecting/CollectingSpawner.h"
#include "Game/Scripts/Activities/Collecting/LevelEndChecker.h"
#include "Game/Scripts/Activities/Collecting/ReturnToPoolCollider.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"
#include "Game/Scripts/Pool/PoolObject.h"

using namespace Game;

class CollectingTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        auto& camera = MainCamera();
        camera.AddComponent<Engine::Physics2DRaycaster>();
        Engine::GameObject::Create("Pool").SetTag("MainPool");
        progressMark = &Engine::GameObject::Create("Mark").AddComponent<FirstCabinetProgress>();

        auto& left = Engine::GameObject::Create("Left");
        left.SetPosition({-5, -3, 0});
        auto& right = Engine::GameObject::Create("Right");
        right.SetPosition({5, -3, 0});
        auto& basketObject = Engine::GameObject::Create("Basket");
        basketObject.SetPosition({0, -3, 0});
        basketObject.AddComponent<Engine::BoxCollider2D>().size = {2, 1};
        basket = &basketObject.AddComponent<Basket>();
        basket->bottomLeftPoint = &left;
        basket->topRightPoint = &right;
        basket->easing = 1000;  // every frame all the way: the tests look at where it is going
        auto& mouth = Engine::GameObject::Create("Mouth", &basketObject);
        auto& zone = mouth.AddComponent<Engine::BoxCollider2D>();
        zone.size = {2, 0.5f};
        zone.isTrigger = true;
        catcher = &mouth.AddComponent<BasketTrigger>();

        auto& floor = Engine::GameObject::Create("Floor");
        floor.SetPosition({0, -7, 0});
        auto& strip = floor.AddComponent<Engine::BoxCollider2D>();
        strip.size = {40, 1};
        strip.isTrigger = true;
        floor.AddComponent<ReturnToPoolCollider>();
        Frames(1);
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        FrameworkTest::TearDown();
    }
    static void Mouse(Uint32 type, float x, float y) { TestInput::Mouse(type, x, y); }
    static void InputFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Engine::Input::BeginFrame();
            Frames(1);
        }
    }
    // A falling book of the pool's kind, dropped at `x` from `y`.
    Engine::GameObject& Book(float x, float y)
    {
        auto& book = Engine::GameObject::Create("Book");
        book.SetPosition({x, y, 0});
        book.AddComponent<Engine::Rigidbody2D>().gravityScale = 1;
        auto& box = book.AddComponent<Engine::BoxCollider2D>();
        box.size = {0.6f, 0.6f};
        box.isTrigger = true;
        book.AddComponent<PoolObject>();
        return book;
    }

    FirstCabinetProgress* progressMark = nullptr;
    Basket* basket = nullptr;
    BasketTrigger* catcher = nullptr;
};

// Screen points: the basket at (0, -3) is (640, 560); x 3 in the world is screen x 840.
TEST_F(CollectingTest, TheBasketFollowsOnlyAPressOnItAndStopsWhereItIsLetGo)
{
    // A press beside the basket moves nothing.
    Mouse(SDL_MOUSEMOTION, 300, 300);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    InputFrames(2);
    Mouse(SDL_MOUSEMOTION, 900, 560);
    InputFrames(3);
    Mouse(SDL_MOUSEBUTTONUP, 900, 560);
    InputFrames(2);
    EXPECT_NEAR(basket->gameObject().Position().x, 0, 1e-3);
    EXPECT_FALSE(basket->IsFollowing());

    // A press on it drags it, along the floor only and never past the corner points.
    Mouse(SDL_MOUSEMOTION, 640, 560);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 560);
    InputFrames(2);
    EXPECT_TRUE(basket->IsFollowing());
    Mouse(SDL_MOUSEMOTION, 840, 200);
    InputFrames(3);
    EXPECT_NEAR(basket->gameObject().Position().x, 3, 0.05);
    EXPECT_NEAR(basket->gameObject().Position().y, -3, 1e-3);
    Mouse(SDL_MOUSEMOTION, 1270, 560);
    InputFrames(3);
    EXPECT_NEAR(basket->gameObject().Position().x, 5, 1e-3);

    // Let go, it stays; moving the pointer afterwards takes it nowhere.
    Mouse(SDL_MOUSEBUTTONUP, 1270, 560);
    InputFrames(2);
    EXPECT_FALSE(basket->IsFollowing());
    Mouse(SDL_MOUSEMOTION, 300, 560);
    InputFrames(3);
    EXPECT_NEAR(basket->gameObject().Position().x, 5, 1e-3);
}

TEST_F(CollectingTest, ACaughtBookCountsAndAMissedOneGoesBackUncounted)
{
    auto& caught = Book(0, -1.5f);
    auto& missed = Book(4, -5.5f);
    RunFor(1.5f);
    EXPECT_FALSE(caught.ActiveSelf());
    EXPECT_FALSE(missed.ActiveSelf());
    EXPECT_EQ(catcher->Counter(), 1);
    // Something that is no pooled item passes through the basket uncounted.
    auto& stranger = Engine::GameObject::Create("Leaf");
    stranger.SetPosition({0, -1.5f, 0});
    stranger.AddComponent<Engine::Rigidbody2D>();
    stranger.AddComponent<Engine::BoxCollider2D>().isTrigger = true;
    RunFor(1);
    EXPECT_EQ(catcher->Counter(), 1);
}

TEST_F(CollectingTest, TheClockStopsTheBooksAt85PercentAndEndsOnTimeWithTheMark)
{
    WriteContent("Scenes/FirstCabinet.xml", "<scene><object name=\"InFirstCabinet\"/></scene>");
    WriteContent("Scenes/BuildList.txt", "FirstCabinet\n");
    WriteContent("ProjectSettings.json", R"({"first_scene_name": "FirstCabinet", "transition_duration": 0.25})");
    auto& bookTemplate = Book(0, 20);
    bookTemplate.SetActive(false);
    auto& point = Engine::GameObject::Create("Spawn");
    point.SetPosition({2, 6, 0});
    auto& spawnerObject = Engine::GameObject::Create("Spawner");
    auto& spawner = spawnerObject.AddComponent<CollectingSpawner>();
    spawner.itemTemplate = bookTemplate.GetComponent<PoolObject>();
    spawner.spawnPoints = {&point};
    spawner.initialDelay = 0.5f;
    spawner.minDelayToSpawnItem = spawner.maxDelayToSpawnItem = 0.4f;
    auto& barObject = Engine::GameObject::Create("Bar");
    auto& bar = barObject.AddComponent<Engine::UI::Image>();
    auto& clock = Engine::GameObject::Create("Clock").AddComponent<LevelEndChecker>();
    clock.scene = Scenes::FirstCabinet;
    clock.initialDelay = 1;
    clock.levelDuration = 10;
    clock.spawner = &spawner;
    clock.basket = basket;
    clock.progress = &bar;

    // Books at a fixed interval: the first after half a second, then one every 0.4 s.
    int spawned = 0;
    auto countActive = [&] {
        int n = 0;
        for (auto& child : spawnerObject.Children())
            if (child->ActiveSelf()) ++n;
        return n;
    };
    RunFor(0.45f);
    EXPECT_EQ(countActive(), 0);
    RunFor(0.1f);
    EXPECT_EQ(countActive(), 1);
    spawned = 1;
    RunFor(0.4f);
    EXPECT_EQ(countActive(), spawned + 1);

    RunFor(1 + 5 - 0.95f);  // half the level
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(spawner.IsSpawning());
    RunFor(3.6f);  // 0.85 of the level is 8.5 s after the delay
    EXPECT_FALSE(spawner.IsSpawning());
    EXPECT_TRUE(basket->Enabled());
    EXPECT_FALSE(progressMark->Passed);
    RunFor(1.45f);  // 11 s after the start
    EXPECT_TRUE(clock.Ended());
    EXPECT_FALSE(basket->Enabled());
    EXPECT_TRUE(progressMark->Passed);
    EXPECT_NEAR(bar.fillAmount, 1, 1e-3);
    for (int i = 0; i < 600 && Qel::SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "FirstCabinet");
    EXPECT_TRUE(progressMark->Passed);
}
