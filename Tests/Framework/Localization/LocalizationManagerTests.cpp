/*
 * Checks language detection, switching, and the text and sound lookups that follow the current
 * language. The fixture offers English and Russian, writes a one-entry table for each, copies one
 * voice clip per language and records each announced language. A test sets the device language,
 * then installs the manager, which detects the language from it; the order matters because
 * detection reads the device. Tables arrive some frames after a switch, so the tests run frames
 * before they look up a text.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Framework/Localization/LangButton.h"
#include "Framework/Localization/LangToggle.h"
#include "Framework/Localization/LanguageTextKey.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Framework/Localization/LocalizationText.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/RoutineHost.h"
#include "FrameworkFixture.h"

using Languages::Language;
using Qel::LocalizationManager;
using Qel::TextFormat;
using Qel::Localization::LocalizationResources;

namespace {

// The clips come from the source tree; the macro has to name its root directory.
const std::string voices = std::string(ACORN_SOURCE_DIR) + "/Game/Assets/Sounds/MultiLanguage/";

}  // namespace

// Shared ground for the tests: two offered languages, their tables and clips, and the list of
// language events.
class LocalizationManagerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        auto& s = Qel::QelSettings::Settings();
        s.available_languages = {Language::English, Language::Russian};
        s.locale_text_format = TextFormat::JsonSingleRoot;
        WriteContent("LanguageText/Textenglish.json", R"({"data":[{"key":"play_btn","text":"Play"}]})");
        WriteContent("LanguageText/Textrussian.json", R"({"data":[{"key":"play_btn","text":"Играть"}]})");
        CopyVoice("English/6wj-115.ogg", "Sounds/MultiLanguage/English/6wj-115.ogg");
        CopyVoice("Russian/6wj-115.ogg", "Sounds/MultiLanguage/Russian/6wj-115.ogg");
        // Subscribed before any test installs the manager, so the event of the first detection is
        // recorded too.
        Languages::OnLangChange() += [this](Language lang) { announced.push_back(lang); };
    }
    // Starts the device anew with the given language name. It can be called repeatedly within one
    // test, as the detection cases do.
    void SetDevice(const char* language)
    {
        Engine::DeviceSettings settings;
        settings.language = language;
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
    }
    // copy_file does not create folders, so the target's parents are made first. It throws if the
    // target already exists, so each target can be copied once per test.
    void CopyVoice(const std::string& from, const std::string& to)
    {
        auto target = root / "content" / to;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(voices + from, target);
    }
    // Language::None names no language, which leaves the choice to detection.
    void Install() { LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::None); }

    std::vector<Language> announced;
};

// Follows a first start through its stages: before the manager exists a lookup gives the default
// and logs an error, then installing detects, saves and announces at once, and the text follows
// after some frames.
TEST_F(LocalizationManagerTest, FirstStartDetectsSavesAndLoadsTexts)
{
    SetDevice("Ukrainian");
    // Before a storage exists the raw device language is reported.
    EXPECT_EQ(Languages::GetLanguage(), Language::Ukrainian);
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play!"), "Play!");
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "You try to get the string [play_btn] early."));

    Install();
    // Ukrainian is not among the offered languages, so detection settles on Russian.
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    // The preference holds the enum's number, so renumbering the languages would change what a
    // saved value means.
    EXPECT_EQ(Engine::Preferences::GetInt(Languages::currentLanguagePref), static_cast<int>(Language::Russian));
    EXPECT_EQ(announced, std::vector<Language>{Language::Russian});
    Frames(2);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
    // The file is named 6wj-115, so finding it as 6WJ-115 shows that sound names ignore case.
    ASSERT_NE(LocalizationManager::GetSound("6WJ-115"), nullptr);
    EXPECT_NE(LocalizationManager::GetSound("6wj-115")->Name(), "");
}

TEST_F(LocalizationManagerTest, SwitchingLanguages)
{
    SetDevice("English");
    Install();
    Frames(2);
    // Kept to compare with the clip of the same name after the switch.
    auto english = LocalizationManager::GetSound("6wj-115");
    Languages::SetLanguageByName("russian");  // member names match exactly
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    Languages::SetLanguage(Language::English);  // already loaded: no event
    EXPECT_EQ(announced.size(), 1u);

    // The next language follows the offered list and wraps round: English gives Russian, and
    // Russian gives English again.
    EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);
    Languages::SetLanguageByName("Russian");
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
    // Checked before any frame runs: the clips change with the switch itself, while the text below
    // needs frames.
    EXPECT_NE(LocalizationManager::GetSound("6wj-115"), english);
    Frames(2);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");

    // A language that is not offered is refused with an error. One event had been recorded before
    // the Russian switch; that switch and this request bring the count to three, and the last
    // event still names Russian.
    Languages::SetLanguage(Language::German);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Language are not available for project German"));
    EXPECT_EQ(announced.back(), Language::Russian);
    EXPECT_EQ(announced.size(), 3u);
}

// Covers two ways a table can fail to take over: it arrives after the player has switched back, or
// its file is gone. In both the English table stays loaded.
TEST_F(LocalizationManagerTest, StaleTableIsDroppedAndFailureFallsBack)
{
    SetDevice("English");
    Install();
    Frames(2);
    // Russian then English again before the Russian table arrives: English stays.
    Languages::SetLanguage(Language::Russian);
    Languages::SetLanguage(Language::English);
    Frames(3);
    EXPECT_EQ(LocalizationManager::LoadedTextLang(), Language::English);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");

    std::filesystem::remove(root / "content" / "LanguageText/Textrussian.json");
    // Drops the resources already loaded; otherwise the Russian table could still be served from
    // memory although its file is removed.
    Engine::Resources::Clear();
    Languages::SetLanguage(Language::Russian);
    Frames(3);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Text file for Russian not found !"));
    EXPECT_EQ(LocalizationManager::LoadedTextLang(), Language::English);
}

TEST_F(LocalizationManagerTest, LookupsAndTheirMessages)
{
    // With no text format a text lookup gives the default without an error. The sound lookup does
    // not depend on it and still complains about being early.
    Qel::QelSettings::Settings().locale_text_format = TextFormat::none;
    EXPECT_EQ(LocalizationManager::GetString("x", "dflt"), "dflt");
    EXPECT_EQ(LocalizationManager::GetSound("6wj-115"), nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "You try to get the AudioClip [6wj-115] early."));
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "string [x]"));

    SetDevice("English");
    Install();
    // No shared clips: an unknown name is no clip and no error.
    lines.clear();
    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    EXPECT_TRUE(lines.empty());

    auto clip = Engine::AudioClip::Load(voices + "Russian/6wj-116.ogg");
    // The first call adds the clip as a shared one, and the second is refused because the name is
    // taken.
    LocalizationManager::AddSound(clip, false);
    LocalizationManager::AddSound(clip, false);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Can't add sound [6wj-116]"));
    // The same unknown name was silent above; now that a shared clip exists, failing to find it is
    // an error.
    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Sound [nothing] not found!"));
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "You try to add the NULL AudioClip"));
}

TEST_F(LocalizationManagerTest, DetectionRules)
{
    auto& s = Qel::QelSettings::Settings();
    // Each row is a device language, the offered list and the expected choice. Ukrainian prefers
    // itself and then Russian. German takes English if offered, otherwise the one language there
    // is. Catalan leads to Spanish and ChineseTraditional to Chinese. An empty list gives English.
    struct Case {
        const char* device;
        std::vector<Language> offered;
        Language expected;
    } cases[] = {
        {"Ukrainian", {Language::English, Language::Russian}, Language::Russian},
        {"Ukrainian", {Language::English, Language::Ukrainian}, Language::Ukrainian},
        {"German", {Language::English, Language::Russian}, Language::English},
        {"German", {Language::Russian}, Language::Russian},
        {"Catalan", {Language::Spanish}, Language::Spanish},
        {"ChineseTraditional", {Language::Chinese}, Language::Chinese},
        {"Hindi", {}, Language::English},
    };
    for (const auto& c : cases) {
        SetDevice(c.device);
        s.available_languages = c.offered;
        EXPECT_EQ(Languages::DetectLanguage(true), c.expected) << c.device;
    }
    s.available_languages = {Language::English};
    Languages::SaveSetting(Language::Russian);  // no longer offered: ignored
    SetDevice("German");
    EXPECT_EQ(Languages::DetectLanguage(true), Language::English);
    // With false the result is the device's own language, although German is not offered.
    EXPECT_EQ(Languages::DetectLanguage(false), Language::German);
    // None has no place in the local storage, hence -1 and not a valid index.
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
}

// A label keeps its authored text until a table and a language event arrive, then shows the
// translation. The German toggle hides itself because German is not offered.
TEST_F(LocalizationManagerTest, LabelsAndTogglesFollowTheLanguage)
{
    SetDevice("English");
    auto& labelObject = Engine::GameObject::Create("Label");
    auto& label = labelObject.AddComponent<Engine::UI::Text>();
    label.text = "Authored";
    auto& keyed = labelObject.AddComponent<Qel::Localization::LanguageTextKey>();
    keyed.text_key = "play_btn";
    auto& toggleObject = Engine::GameObject::Create("German");
    toggleObject.AddComponent<Engine::UI::Toggle>();
    toggleObject.AddComponent<Qel::Localization::LangToggle>().lang = Language::German;
    Frames(1);
    // Enabled before any table: the authored text stays until the next language event.
    EXPECT_EQ(label.text, "Authored");
    EXPECT_FALSE(toggleObject.ActiveSelf());

    Install();
    Frames(2);
    // A table read from the resources is in place before the language is announced.
    EXPECT_EQ(label.text, "Play");
    Languages::SetLanguage(Language::Russian);
    Frames(2);
    // Switching the object off and on must not bring the authored text back while a table is
    // loaded.
    labelObject.SetActive(false);
    labelObject.SetActive(true);
    EXPECT_EQ(label.text, "Играть");
    // For an unknown key the label returns to the authored text and shows no error mark.
    keyed.text_key = "missing";
    keyed.Refresh(Language::Russian);
    EXPECT_EQ(label.text, "Authored");

    EXPECT_EQ(Qel::Localization::LangButton::GetLangText(Language::Russian), "Язык: Русский");
    EXPECT_EQ(Qel::Localization::LangButton::GetLangText(Language::English), "Language: English");
}

// On the zero scene the manager queues its table and does not load it. Running frames changes
// nothing; the load starts with the routine that a scene transition runs.
TEST_F(LocalizationManagerTest, OnTheZeroSceneTheTableWaitsForTheFirstTransition)
{
    SetDevice("English");
    auto& zero = Engine::SceneManager::CreateScene(Qel::SceneLoaderBase::zero_scene);
    Engine::SceneManager::SetActiveScene(zero);
    Install();
    const auto& queued = Qel::SceneLoaderBase::Loadables();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front()->identifier(), "LanguageText/Textenglish");
    Frames(3);
    EXPECT_FALSE(queued.front()->isDone());
    // The language is already chosen, as the queued file name shows, but no table is loaded yet.
    EXPECT_EQ(LocalizationManager::LoadedTextLang(), Language::None);

    // What the transition does before it loads its target.
    EXPECT_TRUE(Qel::SceneLoaderBase::IsResourcesAreWaiting());
    // Runs the queued loads. Afterwards nothing is waiting and the lookup finds the English text.
    Qel::RoutineHost::Start(Qel::SceneLoaderBase::LoadResourcesAction(), false);
    Frames(3);
    EXPECT_FALSE(Qel::SceneLoaderBase::IsResourcesAreWaiting());
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}
