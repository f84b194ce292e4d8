// The game's service dialogues as their templates wire them: the pause panel opens on the pause
// and its play button resumes; the sound switches of both dialogues reach their sounds.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Template.h"
#include "Engine/World/World.h"
#include "Framework/Application/PauseManager.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/UI/DialoguePanel.h"
#include "Framework/UI/PausePanel.h"

namespace {

// The fixture sets up an empty scene with one canvas, and Make puts a copy of a shipped template
// under it. The tests then work the copy as a player would, through its buttons and toggles, and
// use Steps to let time pass between actions. Pause, sound and preferences are reached through
// static calls rather than through the copy, so the tests check the template's wiring by its
// effect on them.
class ServiceTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetEcho(false);
        Engine::Resources::SetRoots({ACORN_ASSET_DIR, ACORN_CONTENT_DIR});
        Engine::Resources::Clear();
        Engine::Graphics::RegisterResources();
        // Preferences are reset here and again in TearDown, so stored values neither reach a test
        // nor outlive it.
        Engine::Preferences::Reset();
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) problems.emplace_back(text);
        });
        Engine::SceneManager::CreateScene("Scene");
        auto& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>();
        canvas.AddComponent<Engine::UI::Canvas>();
        canvas.AddComponent<Engine::UI::CanvasScaler>();
        canvasObject = &canvas;
    }
    void TearDown() override
    {
        Engine::World::Shutdown();
        Engine::Preferences::Reset();
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetEcho(true);
    }
    // The path has no extension and is relative to the template folder, as in UI/PausePanel. The
    // two steps let the copy live through its first frames before a test looks at it.
    Engine::GameObject& Make(const char* path)
    {
        auto source = Engine::Resources::Load<Engine::Template>(path);
        EXPECT_TRUE(source) << path;
        auto& copy = Engine::Instantiate(*source, canvasObject);
        Steps(2);
        return copy;
    }
    // Time moves only through these calls: 30 steps of 1/60 s are half a second.
    static void Steps(int n, float dt = 1.f / 60)
    {
        for (int i = 0; i < n; ++i) Engine::World::Step(dt, false);
    }
    // The path runs from the template's root through child names. Both the child and its Toggle
    // must exist, since the results are dereferenced unchecked.
    static Engine::UI::Toggle& ToggleAt(Engine::GameObject& root, const char* path)
    {
        return *root.Find(path)->GetComponent<Engine::UI::Toggle>();
    }

    Engine::GameObject* canvasObject = nullptr;
    std::vector<std::string> problems;
    int sink = 0;
};

TEST_F(ServiceTemplate, ThePausePanelOpensOnThePauseAndItsPlayButtonResumes)
{
    auto& root = Make("UI/PausePanel");
    auto& panel = *root.GetComponent<Qel::PausePanel>();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(root.Find("Panel")->ActiveSelf());

    Qel::PauseManager::SetPause(true);
    // No step lies between the pause and this check: the panel has to count as visible as soon as
    // the pause is set.
    EXPECT_TRUE(panel.isVisible());
    Steps(30);
    root.Find("Panel/Body/Resume")->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_FALSE(Qel::PauseManager::IsPaused());
    EXPECT_FALSE(panel.isVisible());

    // The second pause also shows that the panel opens again after it was closed by its button.
    Qel::PauseManager::SetPause(true);
    Steps(30);
    auto& music = ToggleAt(root, "Panel/Body/Music");
    EXPECT_FALSE(music.isOn);
    // The switch works in reverse: on means muted, so it starts off while the music is heard.
    music.SetIsOn(true);
    EXPECT_TRUE(Qel::Audio::AudioControllerBase::GetGroup(2).IsMuted());
    // front() is evaluated only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ServiceTemplate, TheSettingsPanelOpensAndClosesByItsButtons)
{
    auto& root = Make("UI/SettingsPanel");
    auto& dialogue = *root.GetComponent<Qel::DialoguePanel>();
    EXPECT_FALSE(dialogue.isVisible());
    // The panel starts hidden, so toggling it opens it.
    dialogue.TogglePannel();
    Steps(30);
    auto& sound = ToggleAt(root, "Panel/Body/Sound");
    sound.SetIsOn(true);
    // This switch mutes the whole controller, while the music switch of the pause panel is checked
    // on one group.
    EXPECT_TRUE(Qel::Audio::AudioControllerBase::IsMuted());
    root.Find("Panel/Close")->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_FALSE(dialogue.isVisible());
    // The dialogue counts as hidden at once, but its veil is given half a second to be switched
    // off.
    Steps(30);
    EXPECT_FALSE(root.Find("Veil")->ActiveSelf());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
