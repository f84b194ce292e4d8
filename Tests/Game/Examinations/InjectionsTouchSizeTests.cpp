// The injections scene played from its scene file on the screen shapes the game meets: the
// buttons, the bottles, the syringe and the toys of the bookcase are each a finger wide, on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Examinations/Ravavevovo/DocController.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoController.h"
#include "Game/Scripts/Examinations/Ravavevovo/ToyInBookCaseController.h"
#include "Game/Scripts/Examinations/Ravavevovo/TrayBottleController.h"
#include "Tests/Game/SceneFileTest.h"

using namespace Game;

namespace {

// The least a child's finger can hit, in units of the interface canvas (720 high).
constexpr float fingerWide = 80;

struct ScreenShape {
    int width, height;
};

class InjectionsTouchSizeTest : public SceneFileTest<RavavevovoController>,
                                public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        LoadSceneFile("Ravavevovo");
    }
    // The narrower side of a collider as the main camera shows it now.
    static float Across(const Engine::Collider2D& collider)
    {
        auto bounds = collider.Bounds();
        return std::min(bounds.width, bounds.height) * 720 / (2 * Engine::Camera::Main()->orthographicSize);
    }
    static bool OnScreen(const Engine::Collider2D& collider)
    {
        auto* camera = Engine::Camera::Main();
        float half = camera->orthographicSize;
        float wide = half * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
        auto at = camera->gameObject().Position();
        auto b = collider.Bounds();
        return b.x >= at.x - wide && b.xMax() <= at.x + wide && b.y >= at.y - half && b.yMax() <= at.y + half;
    }
};

TEST_P(InjectionsTouchSizeTest, EveryButtonOfTheToolsAndTheirLooksIsAFingerWide)
{
    auto buttons = Object("Canvas").GetComponentsInChildren<Engine::UI::Button>(true);
    // The home button, four tools, and four looks each of syringe, plaster, sticker and stamp.
    ASSERT_GE(buttons.size(), 21u);
    for (auto* button : buttons) {
        auto pixels = button->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        EXPECT_GE(std::min(pixels.width, pixels.height) * 720 / static_cast<float>(Engine::Screen::Height()),
                  fingerWide)
            << button->gameObject().Name();
    }
}

TEST_P(InjectionsTouchSizeTest, TheBottlesAndTheSyringeAreAFingerWideWhileTheSyringeIsFilled)
{
    Object("Syringe").SetActive(true);
    DocController::demonstarateFinished.Raise();
    RunFor(0.8f);
    auto bottles = Object("Tray").GetComponentsInChildren<TrayBottleController>();
    ASSERT_EQ(bottles.size(), 9u);
    for (auto* bottle : bottles) {
        auto& collider = *bottle->GetComponent<Engine::Collider2D>();
        EXPECT_GE(Across(collider), fingerWide) << bottle->gameObject().Name();
        EXPECT_TRUE(OnScreen(collider)) << bottle->gameObject().Name();
    }
    auto& syringe = *Object("Syringe").GetComponent<MovableInjector>()->collider;
    EXPECT_GE(Across(syringe), fingerWide);

    // Filled, the cameras go back to the room, where the toys wait in the bookcase.
    MovableInjector::injectorFilled.Raise();
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->orthographicSize, 5.4f);
    int toys = 0;
    for (auto* object : Engine::SceneManager::GetActiveScene().RootObjects())
        if (object->GetComponent<ToyInBookCaseController>()) {
            ++toys;
            auto& collider = *object->GetComponent<Engine::Collider2D>();
            ASSERT_TRUE(collider.Enabled()) << object->Name();
            EXPECT_GE(Across(collider), fingerWide) << object->Name();
            EXPECT_TRUE(OnScreen(collider)) << object->Name();
        }
    EXPECT_EQ(toys, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, InjectionsTouchSizeTest,
                         ::testing::Values(ScreenShape{1024, 768}, ScreenShape{1280, 720}, ScreenShape{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
