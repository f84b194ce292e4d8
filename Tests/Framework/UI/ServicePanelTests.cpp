// The dialogue, pause and quit panels and the safe-area alignment.

#include <SDL.h>

#include "Engine/Device/Device.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Runtime/Application.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Application/PauseManager.h"
#include "Framework/Controls/PointerClickHandler.h"
#include "Framework/UI/DialoguePanel.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/UI/PausePanel.h"
#include "Framework/UI/QuitMenu.h"
#include "Framework/UI/SafeAreaAlignment.h"
#include "Framework/UI/SafeAreaContainer.h"
#include "Framework/UI/WarningPanel.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using namespace Qel;

// A bare ordered view that keeps the last visibility it was told; here it only serves as a newer
// overlay to push the dialogue aside.
struct View : IOrderedView {
    bool visible = false;
    void OnVisibilityChanged(bool v) override { visible = v; }
};

// Shared set-up for the panel tests. MakePanel has to run before TapBlocker, Scale or Shown, since
// those dereference panelRect and blocker, which stay null until it fills them.
class PanelTest : public FrameworkTest {
protected:
    // A panel as the scenes carry it: the component on a root that stays active, the panel and
    // the blocker beside each other under it.
    template <class T>
    T& MakePanel()
    {
        auto& root = Engine::GameObject::Create("Dialogue");
        auto& panel = Engine::GameObject::Create("Panel", &root);
        panelRect = &panel.AddComponent<Engine::UI::RectTransform>();
        blocker = &Engine::GameObject::Create("Blocker", &root);
        // The root is switched off while the component is added and wired, so that it does not
        // start before pannel and blocker are set. Adding it to an active root would let it run
        // with both references empty.
        root.SetActive(false);
        auto& dialogue = root.AddComponent<T>();
        dialogue.pannel = Engine::Ref<Engine::UI::RectTransform>(*panelRect);
        dialogue.blocker = Engine::Ref<Engine::GameObject>(*blocker);
        root.SetActive(true);
        // One frame lets the component start, so tests get the panel in its settled starting
        // state: closed at scale 0, or open if the game is already paused.
        Frames(1);
        return dialogue;
    }
    void TapBlocker()
    {
        // Calls the click handler directly, without going through input or hit testing. MakePanel
        // adds no PointerClickHandler to the blocker, so the panel component has to supply it or
        // this dereferences null.
        Engine::PointerEventData e{};
        blocker->GetComponent<PointerClickHandler>()->OnPointerClick(e);
    }
    // Sends key down and key up back to back, with no frame between them. Tests look for the
    // effect only after KeyFrames has stepped the world.
    static void Press(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::Input::HandleEvent(e);
        e.type = SDL_KEYUP;
        Engine::Input::HandleEvent(e);
    }
    static void KeyFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Input's frame begins before each world step, so components updating in that step
            // read the key state of the new frame. The step is a sixtieth of a second.
            Engine::Input::BeginFrame();
            Engine::World::Step(1.f / 60, false);
        }
    }
    // The pop-up animation is read from the x scale alone: 0 is closed, 1 fully open, anything
    // between is still moving.
    float Scale() const { return panelRect->gameObject().LocalScale().x; }
    // True only when panel and blocker are both active, so a false answer means at least one is
    // off, not necessarily both. It tells nothing of isVisible, which can differ while the panel
    // shrinks or is overlapped.
    bool Shown() const { return panelRect->gameObject().ActiveSelf() && blocker->ActiveSelf(); }

    Engine::UI::RectTransform* panelRect = nullptr;
    Engine::GameObject* blocker = nullptr;
};

TEST_F(PanelTest, ADialoguePopsUpAndIgnoresBlockerTapsWhileItOpens)
{
    auto& dialogue = MakePanel<DialoguePanel>();
    std::vector<bool> told;
    // Subscribed after MakePanel, so the close at start-up is not recorded and the list holds only
    // the changes made below.
    dialogue.OnVisibleChanged += [&told](bool v) { told.push_back(v); };
    // It closed itself when it started, without animation.
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 0);

    dialogue.TogglePannel();
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_TRUE(Shown());
    // Three frames land inside the opening animation, where the scale must lie strictly between 0
    // and 1.
    Frames(3);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), 1);
    TapBlocker();  // still opening: ignored
    EXPECT_TRUE(dialogue.isVisible());
    // Long enough for the animation to finish; only then does a tap on the blocker count.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    TapBlocker();
    // isVisible turns false at once, while the objects stay active until the shrinking ends. Code
    // that needs the panel gone from the screen can't rely on isVisible alone.
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_TRUE(Shown());  // shrinking
    RunFor(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 0);
    // Exactly two notices: the tap ignored during opening must not have raised one.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(PanelTest, ADialogueWithLinksGivesWayToANewerOverlay)
{
    auto& dialogue = MakePanel<DialoguePanel>();
    // This flag is what makes the dialogue join the ordered views when shown, which the
    // registration check below depends on.
    dialogue.contains_external_links = true;
    dialogue.ShowPannel(true, false);
    EXPECT_TRUE(OrderedViewsManager::IsRegistered(&dialogue));

    View newer;
    OrderedViewsManager::AddView(&newer, 0);
    // The overlay closes the dialogue for good: the state flips at once, the objects go after the
    // animation, and the registration is gone by then.
    EXPECT_FALSE(dialogue.isVisible());
    RunFor(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(OrderedViewsManager::IsRegistered(&dialogue));
    OrderedViewsManager::RemoveView(&newer);

    // Without disable_on_overlap_view it is only hidden, and comes back open.
    dialogue.disable_on_overlap_view = false;
    dialogue.ShowPannel(true, false);
    // The same overlay again, but now the two states part: the objects are hidden while isVisible
    // stays true, and that is what lets the dialogue return when the overlay leaves.
    OrderedViewsManager::AddView(&newer, 0);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(dialogue.isVisible());
    OrderedViewsManager::RemoveView(&newer);
    EXPECT_TRUE(Shown());

    // Disabling leaves the ordered views.
    dialogue.SetEnabled(false);
    EXPECT_FALSE(OrderedViewsManager::IsRegistered(&dialogue));
}

TEST_F(PanelTest, ThePausePanelFollowsThePauseButNotDuringAFullScreenAdvert)
{
    // Starts from a known sleep setting, so the later check for System shows that closing the
    // panel undid the switch to Never.
    Engine::Device::SetScreenSleep(Engine::SleepTimeout::System);
    auto& pause = MakePanel<PausePanel>();
    EXPECT_FALSE(Shown());

    PauseManager::SetPause(true);
    EXPECT_TRUE(pause.isVisible());
    EXPECT_EQ(Engine::Device::ScreenSleep(), Engine::SleepTimeout::Never);
    // Waits out the opening, as the blocker ignores taps until it is done.
    RunFor(0.3f);
    TapBlocker();  // resumes the game, which closes the panel
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(pause.isVisible());
    EXPECT_EQ(Engine::Device::ScreenSleep(), Engine::SleepTimeout::System);

    // The advert flag has to be up before the pause is set, because the panel decides on the pause
    // change whether to open.
    ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    EXPECT_FALSE(pause.isVisible());
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    // Clears the pause as well as the advert flag: Escape toggles, so the next part must begin
    // unpaused for one press to pause.
    PauseManager::SetPause(false);

    // The back key toggles the pause; disabling the panel resumes.
    Press(SDLK_ESCAPE);
    KeyFrames(2);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(pause.isVisible());
    pause.gameObject().SetActive(false);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PanelTest, APausePanelMadeWhileTheGameIsPausedStaysOpen)
{
    // The pause comes before the panel exists, so no change of pause reaches it later; it has to
    // look at the current state when it starts instead of closing as a dialogue does.
    PauseManager::SetPause(true);
    auto& pause = MakePanel<PausePanel>();
    EXPECT_TRUE(pause.isVisible());
    EXPECT_TRUE(Shown());
}

TEST_F(PanelTest, TheApplicationsPauseOpensThePanelOnlyWhenAskedTo)
{
    auto& pause = MakePanel<PausePanel>();
    Engine::Device::SetPaused(true);
    EXPECT_FALSE(pause.isVisible());
    Engine::Device::SetPaused(false);
    // Starts the second half from an unpaused game, so that the IsPaused check below can only be
    // met by the second SetPaused(true).
    PauseManager::SetPause(false);

    pause.IgnoreApplicationPause(false);
    Engine::Device::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(pause.isVisible());
}

// Adds the warning panel's template, from which the quit menu's question is built. MakePanel is
// not used here, so panelRect and blocker stay null and Shown must not be called.
class QuitMenuTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The "#" references bind the panel's fields to objects by id. The fade button is the
        // root's own Button, and message, accept and cancel start inactive.
        WriteContent("Templates/WarningPanel.xml", R"(<template><object name="WarningPanel" id="root">
  <RectTransform/><Image/><Button transition="None"/>
  <WarningPanel warning_text="#message" accept_button="#accept" cancel_button="#cancel" fade_button="#root"/>
  <object name="Message" id="message" active="false"><RectTransform/><Text/></object>
  <object name="Accept" id="accept" active="false"><RectTransform/><Image/><Button/></object>
  <object name="Cancel" id="cancel" active="false"><RectTransform/><Image/><Button/></object>
</object></template>)");
    }
};

TEST_F(QuitMenuTest, TheBackKeyAsksAndAsksAgainClosesAndAcceptQuits)
{
    auto& object = Engine::GameObject::Create("Quit");
    auto& quit = object.AddComponent<QuitMenu>();
    Press(SDLK_ESCAPE);
    KeyFrames(3);
    // An assertion that stops the test, since quit.panel is dereferenced right after.
    ASSERT_TRUE(quit.IsOpen());
    EXPECT_EQ(quit.panel->warning_text->text, "Do you want to quit ?");
    EXPECT_TRUE(OrderedViewsManager::IsRegistered(quit.panel.Get()));

    // The same key closes the question that it opened, and this must not count as quitting.
    Press(SDLK_ESCAPE);
    KeyFrames(3);
    EXPECT_FALSE(quit.IsOpen());

    quit.ShowQuitDialogue();
    quit.panel->cancel_button->Press();
    EXPECT_FALSE(quit.IsOpen());

    quit.ShowQuitDialogue();
    int quits = 0;
    // Registered just before the accept press, so the count of 1 belongs to that press alone.
    Engine::Device::quitRequested.Add(&object, [&quits] { ++quits; });
    quit.panel->accept_button->Press();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(quit.IsOpen());  // the question stays while the application goes
}

// With 1080 pixels over twice 5.4 units, 100 pixels make one world unit. The camera sits at the
// origin, so the view spans -9.6 to 9.6 across and -5.4 to 5.4 up.
class AlignmentTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(1920, 1080);
        auto& object = Engine::GameObject::Create("Main Camera");
        object.SetPosition({0, 0, -10});
        camera = &object.AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.4f;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(AlignmentTest, AnObjectGoesToTheEdgesOfTheSafeAreaOrOfTheView)
{
    using H = SafeAreaAlignment::hAlignment;
    using V = SafeAreaAlignment::vAlignment;
    // 96 pixels are cut from each side (96 + 1728 = 1824, and 1920 - 1824 = 96). In world units
    // that is 0.96, which moves the safe edges to -8.64 and 8.64; top and bottom stay at 5.4 and
    // -5.4.
    SafeAreaContainer::SetSafeArea({96, 0, 1728, 1080});  // a notch on each side
    struct Case {
        H h{};
        V v{};
        bool safe = false;
        Engine::Vec3 expected;
    };
    // Each expected value is the chosen edge or centre plus the offset of 0.5 and -0.5. An axis
    // set to none keeps the input coordinate and takes no offset, hence the plain 2 and 1, and z
    // passes through as 3.
    const Case cases[] = {
        {H::left, V::top, true, {-8.64f + 0.5f, 5.4f - 0.5f, 3}},
        {H::right, V::bottom, true, {8.64f + 0.5f, -5.4f - 0.5f, 3}},
        {H::left, V::none, false, {-9.6f + 0.5f, 2, 3}},
        {H::center, V::center, true, {0.5f, -0.5f, 3}},
        {H::none, V::top, false, {1, 5.4f - 0.5f, 3}},
    };
    for (const auto& c : cases) {
        auto p = SafeAreaAlignment::CalculatePosition({1, 2, 3}, camera, c.h, c.v, 0.5f, -0.5f, c.safe);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
    // The reverse question: how far a position lies from its edge. No safe area is asked for, so
    // the view's edges count: -9 + 9.6 = 0.6 and 5 - 5.4 = -0.4.
    auto offset = SafeAreaAlignment::CalculateOffsetForPosition({-9, 5, 0}, camera, H::left, V::top);
    EXPECT_NEAR(offset.x, 0.6f, 1e-4f);
    EXPECT_NEAR(offset.y, -0.4f, 1e-4f);
    // Without a camera nothing moves.
    EXPECT_EQ(SafeAreaAlignment::CalculatePosition({1, 2, 3}, nullptr, H::left, V::top, 0, 0, true),
              (Engine::Vec3{1, 2, 3}));

    auto& button = Engine::GameObject::Create("Button");
    // Kept inactive until hAlign and xOffset are set, because the alignment takes place on
    // activation; no frame runs before the position is checked.
    button.SetActive(false);
    auto& align = button.AddComponent<SafeAreaAlignment>();
    align.hAlign = H::right;
    align.xOffset = -1;
    button.SetActive(true);
    // No camera was given to the component and no safe-area choice made, so 8.64 - 1 shows that it
    // finds the camera itself and keeps to the safe area by default.
    EXPECT_NEAR(button.Position().x, 8.64f - 1, 1e-4f);
}

}  // namespace
