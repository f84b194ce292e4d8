// What a child's game keeps when it is closed and opened again: the next patient the reception
// points at, the language and the cart chosen. The real game runs on its own content, offscreen.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Interface/Button.h"
#include "Engine/Runtime/Application.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Game/GameRunFixture.h"

namespace {

using Game::MainGameController;
using Languages::Language;

class RestartTest : public GameRunTest {
protected:
    RestartTest() : GameRunTest("restart") {}
    // Starts the game as the player does and plays on until the menu is up.
    void StartToTheMenu()
    {
        StartGame();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 60 * 30 && !InMenu(); ++i) Engine::Application::Frame(1.f / 60, false);
        ASSERT_TRUE(InMenu());
        // A moment in the menu, for its start to run.
        for (int i = 0; i < 30; ++i) Engine::Application::Frame(1.f / 60, false);
        ASSERT_NE(MainGameController::Instance(), nullptr);
    }
    static bool InMenu() { return Engine::SceneManager::GetActiveScene().Name() == "MainMenu"; }
    // Asks for a scene as the game does and plays until it has been active for a while.
    static void OpenScene(Game::Scenes scene)
    {
        Game::SceneLoader::SwitchToScene(scene);
        const std::string name(Game::SceneName(scene));
        for (int i = 0; i < 60 * 10 && Engine::SceneManager::GetActiveScene().Name() != name; ++i)
            Engine::Application::Frame(1.f / 60, false);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name(), name);
        for (int i = 0; i < 60 * 2; ++i) Engine::Application::Frame(1.f / 60, false);
    }
    static std::string CartSkin(const char* cartObject)
    {
        auto* cart = Engine::GameObject::FindByName(cartObject);
        auto* skeleton = cart ? cart->GetComponent<Engine::SkeletonAnimation>() : nullptr;
        return skeleton ? skeleton->GetSkeleton().SkinName() : "no cart named " + std::string(cartObject);
    }
};

TEST_F(RestartTest, TheNextPatientAndTheLanguageSurviveClosingTheGame)
{
    StartToTheMenu();
    auto* state = MainGameController::Instance();
    EXPECT_EQ(state->indexPers, 0);
    Language first = Languages::GetLanguage();
    Language other = first == Language::Russian ? Language::English : Language::Russian;

    // The player changes the language in the menu and sees two patients; the reception then
    // points at the third. The run also holds values that are not meant to outlive it.
    Languages::SetLanguage(other);
    for (int i = 0; i < 10; ++i) Engine::Application::Frame(1.f / 60, false);
    ASSERT_EQ(Languages::GetLanguage(), other);
    state->indexPers = 2;
    state->indexTelega = 3;
    state->targetCharacterIndex = 1;
    state->isFirstStart = false;
    state->SetGameModel();
    Engine::Application::Stop();
    EXPECT_EQ(MainGameController::Instance(), nullptr);

    StartToTheMenu();
    state = MainGameController::Instance();
    EXPECT_EQ(state->indexPers, 2);
    EXPECT_EQ(state->indexTelega, 3);
    EXPECT_EQ(Languages::GetLanguage(), other);
    EXPECT_EQ(Qel::LocalizationManager::GetLanguage(), other);
    EXPECT_EQ(state->targetCharacterIndex, 0);
    EXPECT_TRUE(state->isFirstStart);
    EXPECT_EQ(state->IndexVariant(), 0);
    // The panels have measured the screen before any scene slides one.
    EXPECT_NE(Game::PanelsShowController::Aspect(), Game::PanelsShowController::CamAspect::NONE);
}

TEST_F(RestartTest, TheCartChosenBeforeARideIsTheCartOfTheNextRunToo)
{
    StartToTheMenu();
    auto* state = MainGameController::Instance();
    EXPECT_EQ(state->indexTelega, 1) << "a fresh install rides the first cart";
    state->targetCharacterIndex = 0;
    OpenScene(Game::Scenes::TelegaChoose);
    auto* skin = Engine::GameObject::FindByName("Skin3");
    ASSERT_TRUE(skin);
    skin->GetComponent<Engine::UI::Button>()->Press();
    for (int i = 0; i < 10; ++i) Engine::Application::Frame(1.f / 60, false);
    EXPECT_EQ(CartSkin("Cart"), "Telega_3");
    Engine::Application::Stop();

    StartToTheMenu();
    EXPECT_EQ(MainGameController::Instance()->indexTelega, 3);
    OpenScene(Game::Scenes::RunnerHouse);
    EXPECT_EQ(CartSkin("Telega"), "Telega_3") << "the house run shows the cart chosen in the last run";
}

}  // namespace
