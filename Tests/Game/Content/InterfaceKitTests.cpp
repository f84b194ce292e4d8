// The interface kit as scenes use it: every template loads through the scene loader with the
// real baked atlases, finds all its pictures and keeps to the sizes the look asks for.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/SceneManager.h"
#include "Tests/Engine/Interface/InterfaceFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class InterfaceKitTest : public InterfaceTest {
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        Graphics::RegisterResources();
        // The test's own root first (for its scenes), then the game's content.
        Resources::SetRoots({root, ACORN_TEST_BAKED_CONTENT, ACORN_TEST_SOURCE_CONTENT});
    }

    // Loads a scene with one canvas that holds a copy of the template, switched fully on.
    GameObject& LoadTemplate(const std::string& templatePath)
    {
        Write("Scenes/Kit.xml", R"(<scene>
  <object name="Canvas">
    <Canvas/>
    <CanvasScaler referenceResolution="1280 720" screenMatchMode="MatchWidthOrHeight" matchWidthOrHeight="1"/>
    <GraphicRaycaster/>
    <object template=")" + templatePath +
                                    R"(" name="Piece"/>
  </object>
</scene>)");
        SceneManager::LoadScene("Kit");
        Frames(2);
        GameObject* piece = GameObject::FindByName("Piece");
        EXPECT_TRUE(piece) << templatePath << ": " << (problems.empty() ? "" : problems.front());
        if (!piece) return *GameObject::FindByName("Canvas");
        ActivateAll(*piece);
        Frames(1);
        Layout();
        return *piece;
    }
    static void ActivateAll(GameObject& go)
    {
        go.SetActive(true);
        for (auto& child : go.Children()) ActivateAll(*child);
    }
    static Vec2 Size(GameObject& go) { return go.GetComponent<RectTransform>()->GetRect().Size(); }
};

TEST_F(InterfaceKitTest, EveryTemplateLoadsWithAllItsPictures)
{
    struct Case {
        const char* path;
        int images;
    };
    const Case cases[] = {{"UI/SidePanel", 1},   {"UI/TopPanel", 1},   {"UI/LargePanel", 1},
                          {"UI/RoundButton", 3}, {"UI/DoneButton", 2}, {"UI/IndicatorPanel", 4},
                          {"UI/ThinkCloud", 1},  {"UI/RateStars", 5},  {"UI/SkinFrame", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        problems.clear();
        GameObject& piece = LoadTemplate(c.path);
        EXPECT_TRUE(problems.empty()) << problems.front();
        auto images = piece.GetComponentsInChildren<Image>(true);
        EXPECT_EQ(static_cast<int>(images.size()), c.images);
        for (Image* image : images) {
            // A clear image is a slot for a picture that the scene gives.
            if (image->color.a == 0) continue;
            EXPECT_TRUE(image->HasSprite()) << image->gameObject().Name() << " has no picture";
            if (image->type == ImageType::Sliced) {
                const SpriteFrame& f = image->Frame();
                EXPECT_GT(f.border[0] + f.border[2], 0) << image->gameObject().Name() << " is sliced without borders";
            }
        }
    }
}

TEST_F(InterfaceKitTest, PanelsAndButtonsKeepTheLooksSizes)
{
    EXPECT_LE(Size(LoadTemplate("UI/SidePanel")).x, 140);
    EXPECT_LE(Size(LoadTemplate("UI/TopPanel")).y, 115);
    EXPECT_LE(Size(LoadTemplate("UI/IndicatorPanel")).y, 115);
    // The large panel, shown, stays on a 4:3 screen (960 x 720).
    GameObject& large = LoadTemplate("UI/LargePanel");
    Rect rect = large.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LE(rect.width, 960);
    EXPECT_LE(rect.yMax(), 720);
    for (const char* touchable : {"UI/RoundButton", "UI/DoneButton", "UI/RateStar", "UI/SkinFrame"}) {
        Vec2 size = Size(LoadTemplate(touchable));
        EXPECT_GE(size.x, 80) << touchable;
        EXPECT_GE(size.y, 80) << touchable;
    }
}

TEST_F(InterfaceKitTest, IndicatorFillsItsTrackWithTheSlider)
{
    GameObject& panel = LoadTemplate("UI/IndicatorPanel");
    auto* slider = panel.Find("Indicator")->GetComponent<Slider>();
    ASSERT_TRUE(slider);
    auto* area = panel.Find("Indicator/FillArea")->GetComponent<RectTransform>();
    auto* fill = panel.Find("Indicator/FillArea/Fill")->GetComponent<RectTransform>();
    for (float value : {0.f, 0.5f, 1.f}) {
        slider->SetValue(value);
        Layout();
        EXPECT_NEAR(fill->GetRect().width, area->GetRect().width * value, 0.5f) << value;
    }
}

TEST_F(InterfaceKitTest, ALogoForEveryLanguageOfTheMenu)
{
    auto atlas = Resources::TryLoad<Atlas>("Art/Logo");
    ASSERT_TRUE(atlas);
    for (const char* language : {"Russian", "English", "Arabic", "German", "Portuguese", "Polish", "Spanish", "Italian",
                                 "French", "Chinese"}) {
        auto logo = atlas->Find(std::string("logo_") + language);
        ASSERT_TRUE(logo) << language;
        // Lettering that failed to draw would leave the acorn alone: taller than wide.
        EXPECT_GT(logo->rect.width, logo->rect.height * 1.4f) << language;
    }
}

}  // namespace
