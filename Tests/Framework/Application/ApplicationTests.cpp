// The game's pause, the application's notifications, the back key and the orientation monitor,
// driven through the device's events, real key events and the screen size.

#include <SDL.h>

#include "../FrameworkFixture.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Device/Device.h"
#include "Engine/Input/Input.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Application/ApplicationEventAgent.h"
#include "Framework/Application/KeyListener.h"
#include "Framework/Application/OrientationMonitor.h"
#include "Framework/Application/PauseManager.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"

using namespace Qel;
using Engine::Device;

namespace {

// Records every pause announcement in heard, so a case can check the order of the changes as well
// as the state they leave.
class PauseTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Utility::QelDebugExtensions::SetEnabled(QelDebug::SceneLoader, true);
        PauseManager::StaticStartup();
        PauseManager::OnPause += [this](bool p) { heard.push_back(p); };
    }
    // Some cases end with the device still paused. It is released here so that the pause does not
    // carry over into the next case.
    void TearDown() override
    {
        Device::SetPaused(false);
        FrameworkTest::TearDown();
    }
    std::vector<bool> heard;
};

TEST_F(PauseTest, TheApplicationsPauseStopsTimeAndSoundAndItsReturnResumes)
{
    // No frame is run in between: time scale, sound and the announcement all change within this
    // call.
    Device::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Engine::AudioEngine::IsPaused());
    Device::SetPaused(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Engine::AudioEngine::IsPaused());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The state already in force is not announced again.
    PauseManager::SetPause(false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PauseTest, AGamePauseLocksOutTheApplicationUntilTheGameResumes)
{
    // A pause made by the game takes a lock. The device's pause and return below then change
    // nothing, and heard keeps its single entry.
    PauseManager::SetPause(true);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "App pause locked"));
    Device::SetPaused(true);
    Device::SetPaused(false);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    PauseManager::SetPause(false);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "App pause unlocked"));
    EXPECT_FALSE(PauseManager::IsPaused());
    // With the lock gone, the device's pause works again.
    Device::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(PauseTest, AFullScreenAdvertKeepsTheApplicationsPauseOut)
{
    // The advert is marked visible before the device pauses; in the other order the pause would
    // already be in force.
    ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    Device::SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_TRUE(heard.empty());
}

TEST_F(PauseTest, WhilePausedARaisedTimeScaleIsOverruledByTheNextFrame)
{
    PauseManager::SetPause(true);
    Frames(1);
    // The scale is forced back to 0 while a frame runs, not at the moment it is set, so a frame
    // has to follow before the check.
    Engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    PauseManager::SetPause(false);
    // After the resume a scale of 0.5 survives two frames, so the override ends with the pause.
    Engine::Time::SetTimeScale(0.5f);
    Frames(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST_F(FrameworkTest, ApplicationEventsReachListenersAndQuitSavesThePreferences)
{
    std::vector<std::string> seen;
    ApplicationEventAgent::RemovePause(nullptr);
    EXPECT_EQ(ApplicationEventAgent::Instance(), nullptr);  // removing never makes the agent
    ApplicationEventAgent::OnFocus([&seen](bool f) { seen.emplace_back(f ? "focus" : "blur"); });
    // The listener throws on purpose: the preferences must be saved on quitting even if a listener
    // fails.
    ApplicationEventAgent::OnQuit([&seen] {
        seen.emplace_back("quit");
        throw std::runtime_error("listener broke");
    });
    Device::SetFocused(false);
    Engine::Preferences::SetInt("Answer", 42);
    Device::RequestQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "quit"}));
    // After the reset, 42 can only come from what quitting wrote to storage.
    Engine::Preferences::Reset();
    EXPECT_EQ(Engine::Preferences::GetInt("Answer"), 42);
}

class KeyTest : public FrameworkTest {
protected:
    // Sends the key down and up before any frame runs, so a press must be noticed even when the
    // key is already released by the time the frame begins.
    static void Press(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::Input::HandleEvent(e);
        e.type = SDL_KEYUP;
        Engine::Input::HandleEvent(e);
    }
    // Input begins its frame before the world steps, so presses sent since the last frame are in
    // place when the listeners are served.
    static void Frame()
    {
        Engine::Input::BeginFrame();
        Engine::World::Step(1.f / 60, false);
    }
};

TEST_F(KeyTest, EveryListenerHearsEveryWatchedPressAndTheListenerSleepsWhenNobodyListens)
{
    std::vector<std::string> heard;
    // Both delegates are kept in variables because removal needs the same delegate that was added;
    // a second lambda with the same body would not match.
    Delegate<void(Engine::Key)> first = [&heard](Engine::Key k) { heard.push_back("first " + std::to_string(int(k))); };
    Delegate<void(Engine::Key)> second = [&heard](Engine::Key k) {
        heard.push_back("second " + std::to_string(int(k)));
    };
    KeyListener::AddKey(Engine::Key::Escape, first);
    KeyListener::AddKey(Engine::Key::Escape, second);
    KeyListener::AddKey(Engine::Key::Space);
    EXPECT_EQ(KeyListener::WatchedKeys().size(), 2u);  // Escape is listed once
    Press(SDLK_ESCAPE);
    Press(SDLK_q);  // not watched
    Frame();
    // The number is the integer value of Escape, and the listeners are called in the order they
    // were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));

    KeyListener::RemoveListener(first);
    KeyListener::RemoveListener(second);
    // Both keys are still watched here, but without a listener the component is switched off.
    EXPECT_FALSE(KeyListener::Instance()->Enabled());
    KeyListener::RemoveKey(Engine::Key::Space);
    KeyListener::OnKeyPressed(first);
    EXPECT_TRUE(KeyListener::Instance()->Enabled());
    // The reverse case: a listener remains, but the last watched key goes. The component needs
    // both to stay on.
    KeyListener::RemoveKey(Engine::Key::Escape);
    EXPECT_FALSE(KeyListener::Instance()->Enabled());
}

TEST_F(KeyTest, NoPressIsDeliveredDuringASceneTransition)
{
    WriteContent("Scenes/Next.xml", "<scene><object name=\"Thing\"/></scene>");
    WriteContent("Scenes/BuildList.txt", "Test\nNext\n");
    int heard = 0;
    KeyListener::AddKey(Engine::Key::Escape, [&heard](Engine::Key) { ++heard; });
    SceneLoaderBase::SwitchToScene("Next", 0.5f);
    Frames(2);
    // Without a transition still under way, hearing nothing would prove nothing.
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
    Press(SDLK_ESCAPE);
    Frame();
    EXPECT_EQ(heard, 0);
}

TEST_F(FrameworkTest, OrientationIsReportedOnlyWhereTheScreenTurnsBothWays)
{
    Engine::Screen::SetSize(1280, 720);
    int changes = 0;
    Action listener = [&changes] { ++changes; };
    OrientationMonitor::SetAutorotation(true, false);  // locked to landscape
    OrientationMonitor::OnOrientationChanged(listener);
    // The screen really turns, but only landscape is allowed, so the turn is not reported.
    Engine::Screen::SetSize(720, 1280);
    Frames(2);
    EXPECT_EQ(changes, 0);

    // Back to landscape before listening again, so that the turn further down is the single change
    // after this point.
    Engine::Screen::SetSize(1280, 720);
    OrientationMonitor::SetAutorotation(true, true);
    OrientationMonitor::OnOrientationChanged(listener);
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    Engine::Screen::SetSize(720, 1280);
    Frames(2);
    // One turn counts once, although the same listener has been handed over twice.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    // Removing the last listener switches the monitor off.
    OrientationMonitor::RemoveListener(listener);
    EXPECT_FALSE(OrientationMonitor::Instance()->Enabled());
}

}  // namespace
