// The house run as the game plays it, with its own scene and content: a test ride of three
// obstacle cycles, in which nothing is made or thrown away once the first cycle has filled the
// pools.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "Engine/Runtime/Application.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Game/Scripts/Activities/Runner/HouseObstaclesController.h"
#include "Game/Scripts/Activities/Runner/RunnerHouseController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Game/GameRunFixture.h"

namespace {

constexpr float frame = 1.f / 60;
// Two seconds' wait, then eleven kinds five seconds apart; the next cycle begins two seconds on.
constexpr float cycleSeconds = 2 + 11 * 5;

class HouseRideTest : public GameRunTest {
protected:
    HouseRideTest() : GameRunTest("house-ride") {}
    void SetUp() override
    {
        GameRunTest::SetUp();
        StartGame();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 60 * 30 && !Game::MainGameController::Instance(); ++i) Play(frame);
        ASSERT_TRUE(Game::MainGameController::Instance());
    }
    static void Play(float seconds)
    {
        for (float t = 0; t < seconds; t += frame) Engine::Application::Frame(frame, false);
    }
    // Every object of every loaded scene, asleep in a pool or not.
    static std::size_t Objects()
    {
        std::size_t n = 0;
        std::function<void(Engine::GameObject&)> count = [&](Engine::GameObject& o) {
            ++n;
            for (auto& child : o.Children()) count(*child);
        };
        for (std::size_t i = 0; i < Engine::SceneManager::SceneCount(); ++i)
            if (auto* scene = Engine::SceneManager::GetSceneAt(i))
                for (auto* root : scene->RootObjects()) count(*root);
        for (auto* root : Engine::SceneManager::PersistentScene().RootObjects()) count(*root);
        return n;
    }
};

TEST_F(HouseRideTest, AfterTheFirstCycleOfThreeTheObjectCountStaysFlat)
{
    Game::MainGameController::Instance()->targetCharacterIndex = 1;
    // The ride is made long enough for three cycles before its start step reads the length.
    auto lengthen = Engine::SceneManager::sceneLoaded.Add(nullptr, [](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.Name() != Game::SceneName(Game::Scenes::RunnerHouse)) return;
        if (auto* controller = Engine::GameObject::FindByName("Controller"))
            if (auto* run = controller->GetComponent<Game::RunnerHouseController>())
                run->levelTime = static_cast<int>(3 * (cycleSeconds + 2)) + 5;
    });
    Game::SceneLoader::SwitchToScene(Game::Scenes::RunnerHouse);
    const std::string ride(Game::SceneName(Game::Scenes::RunnerHouse));
    for (int i = 0; i < 60 * 10 && Engine::SceneManager::GetActiveScene().Name() != ride; ++i) Play(frame);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name(), ride);
    lengthen.Disconnect();
    auto* spawner = Engine::GameObject::FindByName("Spawner")->GetComponent<Game::HouseObstaclesController>();
    ASSERT_TRUE(spawner);

    // Through the first cycle and into the second, with the last things of the first still about.
    Play(cycleSeconds + 2 + 1);
    ASSERT_EQ(spawner->indexesUsedObstacles.size(), 1u) << "the second cycle has begun";
    const std::size_t afterFirst = Objects();
    std::vector<std::size_t> later;
    for (int second = 0; second < static_cast<int>(2 * (cycleSeconds + 2)); ++second) {
        Play(1);
        later.push_back(Objects());
    }
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name(), ride) << "the ride is still on";
    EXPECT_EQ(*std::min_element(later.begin(), later.end()), afterFirst);
    EXPECT_EQ(*std::max_element(later.begin(), later.end()), afterFirst);
}

}  // namespace
