/*
 * Builds the main menu's logo, sound switches and quit question from live engine objects and
 * checks what shows on screen, what is muted and what is stored. Input reaches the components
 * through direct calls, the language event, toggle changes or SDL key events, and the tests run
 * frames where a component needs them to react. The logo tests share one menu builder whose
 * pictures are named by index, so a sprite name tells which entry was chosen. The switch tests add
 * an installed loopback audio system, which has to exist before a switch is built or a group is
 * muted.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Localization/Languages.h"
#include "Game/Scripts/MainMenu/MainMenuController.h"
#include "Game/Scripts/MainMenu/MenuQuitQuestion.h"
#include "Game/Scripts/MainMenu/MenuSoundSwitch.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Engine;
using Game::MainMenuController;
using Qel::AudioController;
using Qel::StreamGroup;

namespace {

std::shared_ptr<Sprite> Named(const std::string& name)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

class MainMenuTest : public FrameworkTest {
protected:
    // A menu whose logo list holds one picture a language, named after its index.
    MainMenuController& Menu()
    {
        // The renderer starts without a sprite, so Shown() gives an empty string until the first
        // successful switch. Ten pictures cover the indices 0 to 9, and the name "6" on screen
        // means that entry 6 of the list was used.
        auto& logoObject = GameObject::Create("Logo");
        logoRenderer = &logoObject.AddComponent<SpriteRenderer>();
        auto& menu = GameObject::Create("Controller").AddComponent<MainMenuController>();
        menu.imgLogo = Ref<SpriteRenderer>(*logoRenderer);
        for (int i = 0; i < 10; ++i) menu.logo.push_back(Named(std::to_string(i)));
        return menu;
    }
    std::string Shown() const { return logoRenderer->sprite ? logoRenderer->sprite->name : ""; }

    SpriteRenderer* logoRenderer = nullptr;
};

TEST_F(MainMenuTest, TheLogoFollowsTheLanguageTableAndKeepsItsPictureForOthers)
{
    auto& menu = Menu();
    struct Case {
        const char* language;
        const char* shown;
    };
    // Each step starts from what the step before left on screen.
    const Case cases[] = {{"Russian", "0"}, {"English", "1"}, {"Spanish", "6"}, {"Japanese", "6"},   {"Chinese", "9"},
                          {"french", "9"},  {"French", "8"},  {"Arabic", "2"},  {"Portuguese", "4"}, {"", "4"}};
    // Because the steps build on each other, a repeated value means the call changed nothing:
    // "Japanese" leaves the 6 set by "Spanish", and "french" leaves the 9 of "Chinese", which
    // shows that names are matched by case. The empty name at the end leaves the 4 of "Portuguese"
    // in the same way.
    for (const auto& c : cases) {
        menu.SwitchInscription(c.language);
        EXPECT_EQ(Shown(), c.shown) << c.language;
    }
    EXPECT_EQ(MainMenuController::LogoIndex("Polish"), 5);
    EXPECT_FALSE(MainMenuController::LogoIndex("Ukrainian"));
}

TEST_F(MainMenuTest, ALanguageChangeSwitchesTheLogoOnlyWhileTheMenuIsEnabled)
{
    auto& menu = Menu();
    menu.SwitchInscription("English");
    // From here the language arrives through the event rather than a direct call, so this also
    // checks that the menu is listening.
    Languages::OnLangChange().Invoke(Languages::Language::Spanish);
    EXPECT_EQ(Shown(), "6");
    Languages::OnLangChange().Invoke(Languages::Language::Japanese);
    EXPECT_EQ(Shown(), "6");
    // Russian has picture 0, so a menu still listening after being disabled would show "0" instead
    // of the "6" left by Spanish.
    menu.SetEnabled(false);
    Languages::OnLangChange().Invoke(Languages::Language::Russian);
    EXPECT_EQ(Shown(), "6");
}

TEST_F(MainMenuTest, AMissingLogoPictureIsAnErrorAndLeavesTheLogo)
{
    auto& menu = Menu();
    menu.SwitchInscription("English");
    // Three pictures leave the indices 0 to 2. Chinese asks for index 9, which is past the end, so
    // the menu logs an error and keeps picture 1 from English.
    menu.logo.resize(3);
    menu.SwitchInscription("Chinese");
    EXPECT_EQ(Shown(), "1");
    EXPECT_TRUE(Logged(LogLevel::Error, "no logo for Chinese"));
}

class MenuSwitchTest : public MainMenuTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down first, so audio is still installed while
        // the base teardown runs.
        MainMenuTest::SetUp();
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
    }
    void TearDown() override
    {
        MainMenuTest::TearDown();
        AudioSystem::Uninstall();
    }
    Game::MenuSoundSwitch& Switch(bool music)
    {
        // The toggle starts on and is not handed to the switch here. The switch's own fields are
        // filled in after AddComponent, so the tests run a frame before they read the toggle or
        // the icon.
        auto& object = GameObject::Create(music ? "Music" : "Sounds");
        object.AddComponent<UI::RectTransform>();
        object.AddComponent<UI::Toggle>().isOn = true;
        auto& icon = GameObject::Create("Icon");
        icon.SetParent(&object, false);
        icon.AddComponent<UI::RectTransform>();
        auto& image = icon.AddComponent<UI::Image>();
        auto& sw = object.AddComponent<Game::MenuSoundSwitch>();
        sw.music = music;
        sw.icon = Ref<UI::Image>(image);
        sw.iconOn = Named("on");
        sw.iconOff = Named("off");
        return sw;
    }
    static bool Muted(StreamGroup group) { return AudioController::GetGroup(group).IsMuted(); }
};

TEST_F(MenuSwitchTest, TheSoundSwitchMutesEffectsAndVoicesTheMusicSwitchOnlyTheMusicAndBothAreSaved)
{
    auto& sounds = Switch(false);
    auto& music = Switch(true);
    Frames(1);
    EXPECT_TRUE(sounds.toggle->isOn);
    EXPECT_EQ(sounds.icon->sprite->name, "on");

    sounds.toggle->SetIsOn(false);
    EXPECT_TRUE(Muted(StreamGroup::FX));
    EXPECT_TRUE(Muted(StreamGroup::VOICE));
    EXPECT_FALSE(Muted(StreamGroup::MUSIC));
    EXPECT_EQ(sounds.icon->sprite->name, "off");

    music.toggle->SetIsOn(false);
    EXPECT_TRUE(Muted(StreamGroup::MUSIC));
    EXPECT_EQ(music.icon->sprite->name, "off");
    // Turning music back on must leave the effects muted, as the two switches act on separate
    // groups.
    music.toggle->SetIsOn(true);
    EXPECT_FALSE(Muted(StreamGroup::MUSIC));
    EXPECT_TRUE(Muted(StreamGroup::FX));

    Frames(2);  // the preferences are written with the next frame
    // The fallback is 0, so a 1 can only have come from a stored value.
    EXPECT_EQ(Preferences::GetInt("qelgroupmutedFX", 0), 1);
    EXPECT_EQ(Preferences::GetInt("qelgroupmutedMUSIC", 0), 0);
}

TEST_F(MenuSwitchTest, ASwitchOpensShowingWhatWasSavedBefore)
{
    // The mute is set before the switch exists, and Switch() builds its toggle as on. An off
    // toggle after the first frame has therefore been taken from the group's state, while the
    // sounds switch stays on because its groups were left alone.
    AudioController::MuteStreams(StreamGroup::MUSIC, true, true);
    auto& music = Switch(true);
    auto& sounds = Switch(false);
    Frames(1);
    EXPECT_FALSE(music.toggle->isOn);
    EXPECT_EQ(music.icon->sprite->name, "off");
    EXPECT_TRUE(Muted(StreamGroup::MUSIC));
    EXPECT_TRUE(sounds.toggle->isOn);
}

class QuitQuestionTest : public FrameworkTest {
protected:
    // Sends a whole press and release with a frame run after each, so that the next call counts as
    // a new press and not as a key still held down.
    static void BackKey()
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_AC_BACK;
        Input::HandleEvent(e);
        Input::BeginFrame();
        Frames(1);
        e.type = SDL_KEYUP;
        Input::HandleEvent(e);
        Input::BeginFrame();
        Frames(1);
    }
};

TEST_F(QuitQuestionTest, TheBackKeyAsksAndASecondPressOrStayClosesWithoutLeaving)
{
    auto& panel = GameObject::Create("QuitPanel");
    panel.SetActive(false);
    auto& question = GameObject::Create("Controller").AddComponent<Game::MenuQuitQuestion>();
    question.panel = Ref<GameObject>(panel);
    Frames(1);

    BackKey();
    EXPECT_TRUE(panel.ActiveSelf());
    BackKey();
    EXPECT_FALSE(panel.ActiveSelf());
    // The panel is opened a third time so that Stay() has something to close. Up to this point
    // nothing may have asked the application to quit; that request comes from Leave() below.
    BackKey();
    question.Stay();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(Application::QuitRequested());

    question.Ask();
    question.Leave();
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
