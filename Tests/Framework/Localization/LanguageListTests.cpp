// The language list: the toggles the language button builds and the panel that slides it out.

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Interface/ToggleGroup.h"
#include "Engine/World/GameObject.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LangButton.h"
#include "Framework/Localization/LangToggle.h"
#include "Framework/Localization/SlidingPanel.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Languages::Language;
using namespace Qel::Localization;

// Only the name is set, because the button reads the language from it.
std::shared_ptr<Engine::Sprite> Flag(const std::string& name)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class LanguageListTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Qel::QelSettings::Settings().available_languages = {Language::English, Language::Russian, Language::German};
        // Russian is among the offered languages, so this saved choice counts as the current
        // language in the tests.
        Languages::SaveSetting(Language::Russian);
    }
};

// Runs the button's whole path: activation checks the flag names, SpawnToggles replaces the list's
// children with copies of the pattern, and each copy takes its name, language and picture from one
// flag.
TEST_F(LanguageListTest, TheButtonBuildsOneToggleAFlagInTheFlagsOrder)
{
    auto& list = Engine::GameObject::Create("List");
    list.AddComponent<Engine::UI::RectTransform>();
    auto& group = list.AddComponent<Engine::UI::ToggleGroup>();
    // A leftover child that must be gone after the spawn.
    Engine::GameObject::Create("Old", &list);
    auto& pattern = Engine::GameObject::Create("Pattern");
    pattern.AddComponent<Engine::UI::RectTransform>();
    pattern.AddComponent<Engine::UI::Image>();
    pattern.AddComponent<Engine::UI::Toggle>();
    pattern.AddComponent<LangToggle>();
    // The pattern is switched off so that it does not act as a language toggle itself; only its
    // copies do.
    pattern.SetActive(false);

    auto& object = Engine::GameObject::Create("LangButton");
    // Inactive until the flags and references are set, as the names are checked when the object is
    // activated.
    object.SetActive(false);
    object.AddComponent<Engine::UI::Image>();
    auto& button = object.AddComponent<LangButton>();
    // Holds a lower-case name, an empty slot and a name that is no language. The first is matched
    // whatever its case and the other two are skipped, which leaves three toggles in array order.
    button.lang_array = {Flag("russian"), nullptr, Flag("English"), Flag("Klingon"), Flag("German")};
    button.toggles_parrent = Engine::Ref<Engine::GameObject>(list);
    button.toggleTemplate = Engine::Ref<Engine::GameObject>(pattern);
    object.SetActive(true);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Icon Key should be language name, but is: Klingon"));

    button.SpawnToggles();
    // Gives the removal of the old child a frame to finish before the children are counted.
    Frames(1);
    std::vector<std::string> names;
    for (auto& child : list.Children())
        if (child->Alive()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Russian", "English", "German"}));
    for (auto& child : list.Children()) {
        auto* toggle = child->GetComponent<Engine::UI::Toggle>();
        // Every copy has to join the list's group, which is what keeps one language on at a time.
        EXPECT_EQ(toggle->group.Get(), &group);
        auto* flag = child->GetComponent<Engine::UI::Image>();
        EXPECT_EQ(flag->sprite, button.GetLangSprite(child->GetComponent<LangToggle>()->lang));
    }
    // The copies are live language toggles: the current language's starts on.
    EXPECT_TRUE(list.Find("Russian")->GetComponent<Engine::UI::Toggle>()->isOn);
    // Russian is the saved language, so German starts off.
    EXPECT_FALSE(list.Find("German")->GetComponent<Engine::UI::Toggle>()->isOn);

    // Without a template nothing is touched.
    button.toggleTemplate = {};
    // Had the old toggles been cleared before the template was checked, the list would now be
    // empty.
    button.SpawnToggles();
    EXPECT_EQ(list.ChildCount(), 3u);
}

class SlidingPanelTest : public LanguageListTest {
protected:
    // Builds a canvas holding the 200 by 400 panel, with an arrow and a vertical scroll view whose
    // content holds the toggles. The panel is active and one frame old when it is returned, so its
    // references are already gathered.
    SlidingPanel& MakePanel(int toggles)
    {
        auto& root = Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::UI::RectTransform>().sizeDelta = {800, 600};
        auto& object = Engine::GameObject::Create("Sliding", &root);
        // Activated only at the end, so that the panel starts with its children, arrow and
        // direction in place.
        object.SetActive(false);
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.sizeDelta = {200, 400};
        auto& arrowObject = Engine::GameObject::Create("Arrow", &object);
        arrow = &arrowObject.AddComponent<Engine::UI::RectTransform>();
        auto& viewObject = Engine::GameObject::Create("Scroll", &object);
        viewObject.AddComponent<Engine::UI::RectTransform>();
        view = &viewObject.AddComponent<Engine::UI::ScrollRect>();
        view->horizontal = false;
        auto& content = Engine::GameObject::Create("Content", &viewObject);
        view->content = Engine::Ref<Engine::UI::RectTransform>(content.AddComponent<Engine::UI::RectTransform>());
        // Russian comes third on purpose: with three toggles the current language is the last in
        // the list.
        const Language langs[] = {Language::English, Language::German, Language::Russian};
        for (int i = 0; i < toggles; ++i) {
            auto& t = Engine::GameObject::Create("T" + std::to_string(i), &content);
            t.AddComponent<Engine::UI::RectTransform>();
            t.AddComponent<Engine::UI::Toggle>();
            t.AddComponent<LangToggle>().lang = langs[i % 3];
        }
        auto& panel = object.AddComponent<SlidingPanel>();
        panel.Rotator = Engine::Ref<Engine::UI::RectTransform>(*arrow);
        // One panel width to the right: slid out, the panel stands at x = 1 * 200 = 200.
        panel.slide_direction = {1, 0};
        // Off its resting place, so that x = 0 after the first frame proves the panel put itself
        // there.
        object.SetLocalPosition({50, 0, 0});
        object.SetActive(true);
        Frames(1);
        return panel;
    }
    // Both pointers stay null until MakePanel runs, and they point at components owned by the
    // world, not by the fixture.
    Engine::UI::RectTransform* arrow = nullptr;
    Engine::UI::ScrollRect* view = nullptr;
};

// Follows the x position through three ShowMenu calls: out, back in while still moving, and out
// again to the end.
TEST_F(SlidingPanelTest, TheListSlidesOutToTheCurrentLanguageAndReversesFromWhereItIs)
{
    auto& panel = MakePanel(3);
    EXPECT_EQ(panel.scroller.Get(), view);
    EXPECT_EQ(panel.children.size(), 3u);
    EXPECT_FALSE(panel.sliderShown);
    EXPECT_EQ(panel.gameObject().LocalPosition().x, 0);  // starts slid in

    panel.ShowMenu();
    EXPECT_TRUE(panel.sliderShown);
    EXPECT_TRUE(panel.isMoving);
    RunFor(0.25f);
    float halfway = panel.gameObject().LocalPosition().x;
    // Halfway to 200 is about 100; the wide bounds leave room for easing and for whole frames.
    EXPECT_GT(halfway, 60);
    EXPECT_LT(halfway, 140);
    // Russian is the third of three: a vertical list scrolls to its bottom.
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4f);

    panel.ShowMenu();  // back from where it is, taking the whole duration
    EXPECT_FALSE(panel.sliderShown);
    RunFor(0.25f);
    // A quarter second had carried it out this far, so at the same speed it would be home by now.
    // It is still on its way because the return takes the full time over the shorter distance.
    EXPECT_GT(panel.gameObject().LocalPosition().x, 0);
    // Makes 0.55 s since the reversal, enough for the slide to finish and isMoving to go false.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel.gameObject().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(arrow->gameObject().LocalEulerAngles().z, 0);
    EXPECT_FALSE(panel.isMoving);

    panel.ShowMenu();
    RunFor(0.6f);
    // The end is met exactly, and the arrow has made a half turn with the panel.
    EXPECT_FLOAT_EQ(panel.gameObject().LocalPosition().x, 200);
    EXPECT_NEAR(arrow->gameObject().LocalEulerAngles().z, 180, 1e-3f);
}

TEST_F(SlidingPanelTest, APanelWithoutAScrollViewWarnsAndStillSlides)
{
    auto& object = Engine::GameObject::Create("Bare");
    object.AddComponent<Engine::UI::RectTransform>();
    auto& panel = object.AddComponent<SlidingPanel>();
    // The scroll view is looked for when the component starts, so the warning needs a frame to
    // appear.
    Frames(1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "SlidingPanel have no ScrollRect in childrens"));
    panel.ShowMenu();
    RunFor(0.6f);
    // With no list to scroll, the panel still has to change its state and end its movement.
    EXPECT_TRUE(panel.sliderShown);
    EXPECT_FALSE(panel.isMoving);
}

}  // namespace
