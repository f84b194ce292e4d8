// The audio core joined to its neighbours as the game has them: a real scene transition closes
// and opens the play gate, and a voice name resolves in the loaded language.

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/World/Scene.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioCoreLinks.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Tests/Framework/Audio/AudioFixture.h"

namespace Qel::Audio {
namespace {

using Languages::Language;

// Two joins are tested with real neighbours in place of stubs. The first test runs a whole scene
// switch and samples the play gate from the loader's own callbacks, since the gate is open again
// once the switch ends. The second writes one voice name in two languages and tells by clip length
// which file was resolved.
TEST_F(AudioTest, ARealTransitionStopsEffectsAndHoldsTheGateUntilHalfLoaded)
{
    WriteContent("Scenes/A.xml", "<scene><object name=\"InA\"/></scene>");
    WriteContent("Scenes/B.xml", "<scene><object name=\"InB\"/></scene>");
    WriteContent("Scenes/BuildList.txt", "InitScene\nA\nB\n");
    Engine::SceneManager::LoadScene("A");
    Frames(1);
    // The three-second clip is still sounding when the switch begins, so there is an effect for
    // the transition to stop.
    auto fx = AudioControllerBase::Play({"long"}).Start();
    ASSERT_TRUE(fx.IsPlaying());

    // Both flags start as true, so the test also fails if the screen-covered callback never runs.
    bool playingWhenCovered = true, gateWhenCovered = true;
    std::vector<bool> gateByProgress;
    SceneLoaderBase::OnScreenObscured() += [&] {
        playingWhenCovered = fx.IsPlaying();
        gateWhenCovered = AudioControllerBase::IsValidPlay();
    };
    // The gate is recorded at each progress report, which keeps the order in which it went from
    // shut to open.
    SceneLoaderBase::AddLoadProgressListener(
        [&](float) { gateByProgress.push_back(AudioControllerBase::IsValidPlay()); });
    SceneLoaderBase::SwitchToScene("B", 0);
    // The limit of 600 frames turns a transition that never ends into a failed check instead of a
    // hang.
    for (int i = 0; i < 600 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);

    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "B");
    EXPECT_FALSE(playingWhenCovered);
    EXPECT_FALSE(gateWhenCovered);
    // With two or more reports the first and last are different samples, and front() and back()
    // are never called on an empty vector.
    ASSERT_GE(gateByProgress.size(), 2u);
    EXPECT_FALSE(gateByProgress.front()) << "0.01 keeps the gate shut";
    EXPECT_TRUE(gateByProgress.back()) << "a full load opens it";
    EXPECT_TRUE(AudioControllerBase::IsValidPlay());
}

TEST_F(AudioTest, VoicesResolveInTheLoadedLanguageAndSharedClipsStillDo)
{
    auto& s = QelSettings::Settings();
    s.available_languages = {Language::English, Language::Russian};
    s.locale_text_format = TextFormat::none;
    // The length marks the language: 0.5 s for English and 0.25 s for Russian, far enough apart
    // for the 0.001 s tolerance below.
    auto voice = [this](const std::string& language, float seconds) {
        auto file = root / "content" / "Sounds" / "MultiLanguage" / language / "hello.ogg";
        std::filesystem::create_directories(file.parent_path());
        Engine::Testing::WriteOgg(file.string(), seconds, 22050, 1, Engine::Testing::Sine(440, 0.3f, 22050));
    };
    voice("English", 0.5f);
    voice("Russian", 0.25f);
    // Both files are already on disk here, so the null result comes from the missing language
    // storage and not from a missing clip.
    EXPECT_EQ(AudioCoreLinks::GetSound("hello"), nullptr) << "no storage yet: shared clips only";

    LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(), Language::Russian);
    Frames(2);
    auto russian = AudioCoreLinks::GetSound("hello");
    ASSERT_NE(russian, nullptr);
    EXPECT_NEAR(russian->Length(), 0.25f, 1e-3f);
    EXPECT_EQ(AudioCoreLinks::CurrentLanguage(), Language::Russian);
    // "a" was written under NonLanguage by the fixture and has to resolve whichever language is
    // loaded.
    ASSERT_NE(AudioCoreLinks::GetSound("a"), nullptr);

    Languages::SetLanguage(Language::English);
    // Frames are stepped after the change, as after Initialize, before the same name is asked for
    // again.
    Frames(2);
    auto english = AudioCoreLinks::GetSound("hello");
    ASSERT_NE(english, nullptr);
    EXPECT_NEAR(english->Length(), 0.5f, 1e-3f);
    EXPECT_EQ(AudioCoreLinks::CurrentLanguage(), Language::English);
}

}  // namespace
}  // namespace Qel::Audio
