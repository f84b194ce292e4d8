// The small pieces scenes attach: pictures and texts by language, the progress bar's effect, the
// bucket's clamp and the done button's place as the window changes its shape.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Components/Alignment.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Framework/Startup/QelSettings.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/MultipleKeyLocalizedText.h"
#include "Game/Scripts/Interface/SmallPieces.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Engine::GameObject;
using Languages::Language;

// The sprite has a name and no pixels, since the tests tell pictures apart by name alone.
std::shared_ptr<Engine::Sprite> Picture(const std::string& name)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// An image without a sprite gives an empty name, so a failed expectation prints a difference
// instead of dereferencing null.
std::string Shown(const Engine::UI::Image& image)
{
    return image.sprite ? image.sprite->name : "";
}

class SmallPiecesTest : public FrameworkTest {
protected:
    // The player's language, with the texts of both languages loaded as the game loads them.
    void Speak(const char* device)
    {
        // The settings and both text files must be in place before Initialize, which loads the
        // texts. Only the key "b" is written, so any other key is a missing one.
        auto& s = Qel::QelSettings::Settings();
        s.available_languages = {Language::English, Language::Russian};
        s.locale_text_format = Qel::TextFormat::JsonSingleRoot;
        WriteContent("LanguageText/Textenglish.json", R"({"data":[{"key":"b","text":"B"}]})");
        WriteContent("LanguageText/Textrussian.json", R"({"data":[{"key":"b","text":"Б"}]})");
        Engine::DeviceSettings settings;
        settings.language = device;
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
        // No language is forced here: with None the choice falls to the device language set above.
        // The two frames let the loading finish.
        Qel::LocalizationManager::Initialize(std::make_shared<Qel::Localization::LocalizationResources>(),
                                             Language::None);
        Frames(2);
    }
    Engine::UI::Image& Image(const char* name) { return GameObject::Create(name).AddComponent<Engine::UI::Image>(); }
};

TEST_F(SmallPiecesTest, TheLogoIsTheFirstPictureInRussianAndTheSecondInAnyOther)
{
    auto& image = Image("Logo");
    auto& holder = GameObject::Create("Menu");
    holder.SetActive(false);
    auto& logo = holder.AddComponent<Game::ChangeLogoLang>();
    logo.imgLogo = &image;
    logo.logo = {Picture("ru"), Picture("other")};
    // The choice is made by name while the component is still inactive. German is not among the
    // two languages of the fixture and still gets the second picture.
    for (auto [language, shown] : {std::pair{"Russian", "ru"}, {"English", "other"}, {"German", "other"}}) {
        logo.SwitchInscription(language);
        EXPECT_EQ(Shown(image), shown) << language;
    }
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Lang = German"));

    Speak("Russian");
    // The image shows "other" from the German pass, so "ru" can only come from the component
    // reading the current language as it wakes.
    holder.SetActive(true);
    EXPECT_EQ(Shown(image), "ru");
}

TEST_F(SmallPiecesTest, ThePictureByLanguageTakesTheLastMatchAndKeepsItsOwnWithoutOne)
{
    Speak("Russian");
    auto& image = Image("Sign");
    image.sprite = Picture("own");
    auto& holder = GameObject::Create("Setter");
    holder.SetActive(false);
    auto& setter = holder.AddComponent<Game::LanguageTextSetter>();
    setter._languageImage = &image;
    // The player speaks Russian and the list has only English, so nothing matches on waking and
    // the image keeps the picture it had.
    setter._languagesTextData = {{Language::English, Picture("en")}};
    holder.SetActive(true);
    EXPECT_EQ(Shown(image), "own");

    setter._languagesTextData = {
        {Language::Russian, Picture("ru-1")}, {Language::English, Picture("en")}, {Language::Russian, Picture("ru-2")}};
    // Waking has already happened, so the new list is applied by hand. Of the two Russian entries
    // the later one wins.
    setter.SetLanguage();
    EXPECT_EQ(Shown(image), "ru-2");
}

TEST(LanguagePictureTest, AScenesRecordNamesALanguageIgnoringCaseAndThenItsPicture)
{
    struct Reader final : Engine::LoadContext {
        GameObject& Self() override { throw std::logic_error("not asked"); }
        void Defer(std::function<void()>) override {}
        GameObject* ResolveObject(std::string_view, GameObject&) override { return nullptr; }
        void Error(std::string message) override { errors.push_back(std::move(message)); }
        void Missing(std::string_view, std::string_view) override {}
        std::vector<std::string> errors;
    } reader;
    using Codec = Engine::FieldCodec<Game::LanguageTextData>;
    Game::LanguageTextData record;
    // The record starts with a picture to prove that parsing a language without one clears it
    // rather than leaving the old sprite.
    record.sprite = Picture("old");
    Codec::Parse("german ", record, reader);
    EXPECT_EQ(record.language, Language::German);
    EXPECT_EQ(record.sprite, nullptr) << "no picture named";
    EXPECT_TRUE(reader.errors.empty());
    // The space after the language is required: "german " passes with no picture, while "English"
    // without it is an error. An unknown language and an empty record fail too, and the language
    // stays None.
    for (auto wrong : {"English", "Klingon Art/Logo/x", ""}) {
        Game::LanguageTextData untouched;
        Codec::Parse(wrong, untouched, reader);
        EXPECT_EQ(untouched.language, Language::None) << wrong;
    }
    EXPECT_EQ(reader.errors.size(), 3u);
}

TEST_F(SmallPiecesTest, SeveralKeysMakeOneTextWithAnEmptyPieceForAMissingKey)
{
    Speak("English");
    auto& object = GameObject::Create("Label");
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::UI::Text>();
    auto& joined = object.AddComponent<Game::UI::MultipleKeyLocalizedText>();
    // The key "a" has no text, so its piece is empty, but the space that joins the pieces remains:
    // nothing, a space and "B" make " B".
    joined.keys = {"a", "b"};
    object.SetActive(true);
    EXPECT_EQ(text.text, " B");
    // The new language's texts need frames to load, so Refresh is called only after them and joins
    // the pieces again.
    Languages::SetLanguage(Language::Russian);
    Frames(2);
    joined.Refresh();
    EXPECT_EQ(text.text, " Б");
}

TEST_F(SmallPiecesTest, TheProgressEffectStandsWhereTheFillEnds)
{
    auto& bar = Image("Bar");
    bar.fillAmount = 0.25f;
    auto& effect = GameObject::Create("Effect");
    auto& from = GameObject::Create("From");
    auto& to = GameObject::Create("To");
    from.SetPosition({-2, 1, 0});
    to.SetPosition({6, 3, 0});
    auto& panel = GameObject::Create("Progress").AddComponent<Game::ProgressPanel>();
    panel._progressImage = &bar;
    panel._effectTransform = &effect;
    panel._startEffectPosition = &from;
    panel._targetEffectPosition = &to;
    // The first frame places the effect from the fill the bar already has: -2 + 0.25 * 8 = 0. Only
    // x follows the fill; y is taken from the start point, as a blend would give 1.5 instead of 1.
    Frames(1);
    EXPECT_FLOAT_EQ(effect.Position().x, 0);
    EXPECT_FLOAT_EQ(effect.Position().y, 1);
    // The setter changes the bar and moves the effect at once, with no frame between: half of the
    // way is -2 + 4 = 2.
    panel.SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(effect.Position().x, 2);
    panel.SetFillAmount(1);
    EXPECT_FLOAT_EQ(effect.Position().x, 6);
}

TEST_F(SmallPiecesTest, TheBucketIsClampedBeforeTheFrameIsDrawn)
{
    auto& bucket = GameObject::Create("Bucket");
    bucket.AddComponent<Game::BucketMovement>();
    // One value beyond each limit and one between them: 9.5 is brought back to 8, -12 to -8, and 3
    // is left alone. The height of 2 is never touched.
    for (auto [x, kept] : {std::pair{9.5f, 8.f}, {-12.f, -8.f}, {3.f, 3.f}}) {
        bucket.SetPosition({x, 2, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(bucket.Position().x, kept) << x;
        EXPECT_FLOAT_EQ(bucket.Position().y, 2);
    }
}

// Placed from the bottom right corner when it drops in, the done button is placed again when the
// window then narrows, or it would stand outside the view where no child can reach it.
TEST_F(SmallPiecesTest, TheDoneButtonKeepsToItsCornerWhenTheWindowChangesItsShape)
{
    MainCamera();
    auto& button = Engine::GameObject::Create("DoneButton");
    // The alignment must have its corner and offsets before the button wakes, because the placing
    // uses them.
    button.SetActive(false);
    auto& alignment = button.AddComponent<Qel::Alignment>();
    alignment.hAlign = Qel::Alignment::hAlignment::right;
    alignment.vAlign = Qel::Alignment::vAlignment::bottom;
    alignment.xOffset = -1.25f;
    alignment.yOffset = 0.75f;
    button.AddComponent<Game::ButtonDoneController>();
    button.SetActive(true);
    Frames(1);
    // At 16:9 the view is 9.6 units from centre to side and 5.4 from centre to bottom, so the
    // button stands at 8.35.
    EXPECT_NEAR(button.Position().x, 9.6f - 1.25f, 1e-3f);
    // The view keeps its half height of 5.4, so at 4:3 its half width is 5.4 * 4 / 3 = 7.2. The
    // old 8.35 would lie outside, and the new place is 5.95.
    Engine::Screen::SetSize(800, 600);
    Frames(1);
    EXPECT_NEAR(button.Position().x, 7.2f - 1.25f, 1e-3f) << "placed again inside the narrower view";
    EXPECT_NEAR(button.Position().y, -5.4f + 0.75f, 1e-3f);
    // The window's size is put back for whatever runs next. The checks above are EXPECTs, so this
    // line is reached even when one of them fails.
    Engine::Screen::SetSize(1280, 720);
}

}  // namespace
