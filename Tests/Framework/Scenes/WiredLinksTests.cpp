// The scene loader over the links it starts with: the real service fade covers the screen for a
// transition and clears it afterwards, and a transition with nowhere to go shows the real
// no-connection warning.

#include <gtest/gtest.h>

#include "../FrameworkFixture.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/World/Scene.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/UI/ServiceFade.h"
#include "Framework/UI/WarningPanel.h"

using namespace Qel;

namespace {

// Runs the scene loader without replacing its links, so a transition reaches the ServiceFade built
// from a template and a dead end reaches the WarningPanel. The fixture writes two scenes, the
// settings and the fade template, then makes A active. The tests request a scene, step frames
// until the loader is free, and look at the cover and the warning.
class WiredLinksTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        for (auto name : {"A", "B"})
            WriteContent(std::string("Scenes/") + name + ".xml",
                         "<scene><object name=\"In" + std::string(name) + "\"/></scene>");
        WriteContent("Scenes/BuildList.txt", "InitScene\nA\nB\n");
        WriteContent("ProjectSettings.json", R"({"first_scene_name": "A", "transition_duration": 0.25})");
        // The group's alpha and the curtain's fill both start at 0, so the cover is clear until a
        // transition darkens it.
        WriteContent("Templates/FadeScreen.xml", R"(<template><object name="FadeScreen">
  <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
  <CanvasGroup alpha="0"/><Image color="0.2 0.1 0.3 1"/><ServiceFade/>
  <object name="Curtain"><RectTransform/><Image type="Filled" fillAmount="0"/></object>
</object></template>)");
        Engine::SceneManager::LoadScene("A");
        Frames(1);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().Name(); }
};

TEST_F(WiredLinksTest, TheServiceFadeCoversTheTransitionAndClearsAfterIt)
{
    bool coveredWhenObscured = false;
    SceneLoaderBase::OnScreenObscured() += [&] {
        auto* cover = ServiceFade::Instance();
        // The state is sampled inside the event, since by the end of the transition the cover is
        // on its way out again. A missing cover leaves the flag false instead of being
        // dereferenced.
        coveredWhenObscured = cover && cover->IsCovering() && cover->FadeGroup()->alpha > 0.99f;
    };
    SceneLoaderBase::SwitchToScene("B");
    for (int i = 0; i < 600 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(coveredWhenObscured);
    // Half a second is twice the configured 0.25, enough for the clearing fade to finish after the
    // loader is free.
    RunFor(0.5f);
    ASSERT_NE(ServiceFade::Instance(), nullptr);
    EXPECT_FALSE(ServiceFade::Instance()->IsCovering());
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WiredLinksTest, NowhereToGoShowsTheNoConnectionWarning)
{
    // The first scene is also the requested one and does not exist, so the fallback cannot help: A
    // stays active and the warning appears.
    QelSettings::Settings().first_scene_name = "Missing";
    SceneLoaderBase::SwitchToScene("Missing");
    for (int i = 0; i < 600 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Active(), "A");
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "First scene Missing are not found."));
}

}  // namespace
