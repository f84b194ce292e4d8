#include <gtest/gtest.h>

#include <fmt/format.h>

#include "DrawingFixture.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"

using namespace Engine;
using namespace Engine::UI;
using Frame = Engine::Image;

namespace {
const Color background{0xdc / 255.f, 0xeb / 255.f, 0xd9 / 255.f, 1};
const Color panelFill{0xff / 255.f, 0xf6 / 255.f, 0xe5 / 255.f, 1};
const Color ink{0x4a / 255.f, 0x33 / 255.f, 0x40 / 255.f, 1};
const Color starYellow{0xff / 255.f, 0xd1 / 255.f, 0x5c / 255.f, 1};
const Color stripe{0xf2 / 255.f, 0xa6 / 255.f, 0x5a / 255.f, 1};

Color At(const Frame& frame, Vec2 screen)
{
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// An element by its path from the canvas.
RectTransform& Rt(const char* path)
{
    GameObject* o = GameObject::FindByName("Canvas")->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<RectTransform>();
}

// Pixels clearly darker than the panel inside a screen rectangle: the ink of a text.
int InkPixels(const Frame& frame, Rect r)
{
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
            if (frame.GetPixel(x, y).r < 0.6f) ++n;
    return n;
}

// The horizontal extent of the ink in a screen rectangle, as a fraction of its width.
std::pair<float, float> InkSpan(const Frame& frame, Rect r)
{
    int lo = 1 << 20, hi = -1;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
            if (frame.GetPixel(x, y).r < 0.6f) lo = std::min(lo, x), hi = std::max(hi, x);
    return {(static_cast<float>(lo) - r.x) / r.width, (static_cast<float>(hi) - r.x) / r.width};
}
}  // namespace

// The demonstration scene at the three shapes of screen the game meets: every part lands where
// its rectangle says, in front of the world, and the pictures are kept to be looked at.
TEST_F(DrawingTest, DemoSceneDrawsTheWorldAndTheInterfaceAtEveryAspect)
{
    SceneManager::LoadScene("Demo");
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        Resize(w, h);
        DrawFrame();
        Frame frame = DrawFrame();
        ASSERT_EQ(frame.Width(), w);
        frame.SavePng(ShotDir() / fmt::format("demo-{}x{}.png", w, h));
        float k = static_cast<float>(h) / 720;

        // The world behind: a corner of the screen and the star's middle.
        EXPECT_TRUE(NearColor(At(frame, {2, static_cast<float>(h) - 2}), background));
        Vec2 star = Camera::Main()->WorldToScreen({5.2f, 1.2f});
        EXPECT_TRUE(NearColor(At(frame, star + Vec2{0, 10 * k}), starYellow));

        // The panel: its fill beside the slider, and its ink border a few units inside its edge.
        Rect panel = Rt("Panel").ScreenRect();
        EXPECT_NEAR(panel.height, 480 * k, 1.5f);
        EXPECT_TRUE(NearColor(At(frame, {panel.x + 30 * k, panel.Center().y + 60 * k}), panelFill));
        EXPECT_TRUE(NearColor(At(frame, {panel.x + 4.5f * k, panel.Center().y}), ink, 0.08f));

        // Each script's line has ink, centred in its row.
        for (const char* line : {"Latin", "Cyrillic", "Arabic", "Chinese"}) {
            Rect r = Rt(fmt::format("Panel/Lines/{}", line).c_str()).ScreenRect();
            EXPECT_GT(InkPixels(frame, r), 200 * k * k) << line;
            auto [lo, hi] = InkSpan(frame, r);
            EXPECT_NEAR(lo + hi, 1.f, 0.08f) << line;
        }

        // The slider's fill reaches 60 % of the way; beyond the handle the groove shows.
        Rect slider = Rt("Panel/Slider").ScreenRect();
        float mid = slider.Center().y;
        EXPECT_TRUE(
            NearColor(At(frame, {slider.x + slider.width * 0.3f, mid}), {0x7c / 255.f, 0xc4 / 255.f, 0x7a / 255.f, 1}));
        EXPECT_TRUE(
            NearColor(At(frame, {slider.x + slider.width * 0.9f, mid}), {0xd9 / 255.f, 0xc9 / 255.f, 0xb8 / 255.f, 1}));

        // Half a clock face from the top, clockwise: the star's top arm shows right of the middle
        // and the world left of it.
        Rect clock = Rt("Clock").ScreenRect();
        Vec2 arm{clock.Center().x, clock.Center().y - clock.height * 0.22f};
        EXPECT_TRUE(NearColor(At(frame, arm + Vec2{clock.width * 0.06f, 0}), starYellow));
        EXPECT_TRUE(NearColor(At(frame, arm - Vec2{clock.width * 0.06f, 0}), background));

        // The stripe is cut at the side panel's edges by its mask.
        Rect side = Rt("Side Panel").ScreenRect();
        EXPECT_TRUE(NearColor(At(frame, {side.Center().x, side.Center().y}), stripe));
        EXPECT_TRUE(NearColor(At(frame, {side.Center().x, side.y - 3}), background));
        EXPECT_TRUE(NearColor(At(frame, {side.Center().x, side.yMax() + 3}), background));
    }
}

// A sliced panel keeps its border thin however far it is stretched; a simple one would stretch the
// border along with it.
TEST_F(DrawingTest, SlicedPanelKeepsItsBorderWhenStretched)
{
    auto& canvas = MakeCanvas();
    auto sprite = Resources::Load<Sprite>("Art/Sample/panel");
    ASSERT_TRUE(sprite);
    struct Case {
        ImageType type;
        bool inkAtFourteen;
    } cases[] = {{ImageType::Sliced, false}, {ImageType::Simple, true}};
    for (auto c : cases) {
        auto& image = ImageAt("Tall", canvas, {0, 0}, {140, 700});
        image.sprite = sprite;
        image.type = c.type;
        Frame frame = DrawFrame();
        Rect r = image.rectTransform().ScreenRect();
        Color top = At(frame, {r.Center().x, r.y + 14});
        EXPECT_EQ(top.r < 0.6f, c.inkAtFourteen) << static_cast<int>(c.type) << " r=" << top.r;
        Destroy(&image.gameObject());
        Frames(1);
    }
}

// Canvases draw by sorting order, whatever order they came in, and all of them over the world.
TEST_F(DrawingTest, HigherCanvasDrawsOverLowerAndBothOverTheWorld)
{
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    auto& world = GameObject::Create("World Square");
    auto& square = world.AddComponent<SpriteRenderer>();
    square.sprite = Sprite::Create(Texture::FromImage([] {
                                       Frame i(8, 8);
                                       for (int y = 0; y < 8; ++y)
                                           for (int x = 0; x < 8; ++x) i.SetPixel(x, y, {0, 0, 1, 1});
                                       return i;
                                   }()),
                                   {0.5f, 0.5f}, 1);
    square.sortingOrder = 30000;

    auto& high = MakeCanvas("High", 5);
    ImageAt("Red", high, {0, 0}, {200, 200}).color = {1, 0, 0, 1};
    auto& low = MakeCanvas("Low", 1);
    ImageAt("Green", low, {100, 0}, {200, 200}).color = {0, 1, 0, 1};

    Frame frame = DrawFrame();
    EXPECT_TRUE(NearColor(At(frame, {640, 360}), {1, 0, 0, 1}));  // both canvases: the higher
    EXPECT_TRUE(NearColor(At(frame, {780, 360}), {0, 1, 0, 1}));  // the lower alone, over the world
    EXPECT_TRUE(NearColor(At(frame, {440, 360}), {0, 0, 1, 1}));  // the world square alone
}

// World pictures on the overlay layer (the hint finger) are drawn after every canvas; those on
// lower layers, whatever their order, stay under the interface.
TEST_F(DrawingTest, OverlayLayerDrawsOverTheInterfaceAndLowerLayersUnderIt)
{
    GameObject::Create("Camera").AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    auto square = [](const char* name, float x, const char* layer, Color colour) {
        auto& object = GameObject::Create(name);
        object.SetPosition({x, 0, 0});
        auto& r = object.AddComponent<SpriteRenderer>();
        r.sprite = Sprite::Create(Texture::FromImage([colour] {
                                      Frame i(4, 4);
                                      for (int y = 0; y < 4; ++y)
                                          for (int x = 0; x < 4; ++x) i.SetPixel(x, y, colour);
                                      return i;
                                  }()),
                                  {0.5f, 0.5f}, 2);
        r.sortingLayerName = layer;
        r.sortingOrder = 30000;
        return &object;
    };
    GameObject* under = square("Under", -3, "UI", {0, 0, 1, 1});
    GameObject* over = square("Over", 3, SortingLayers::overlayLayer, {1, 1, 0, 1});
    auto& canvas = MakeCanvas("Cover", 100);
    ImageAt("Red", canvas, {0, 0}, {2000, 2000}).color = {1, 0, 0, 1};

    Frame frame = DrawFrame();
    frame.SavePng(ShotDir() / "overlay-over-interface.png");
    Vec2 underAt = Camera::Main()->WorldToScreen(Vec2{under->Position().x, under->Position().y});
    Vec2 overAt = Camera::Main()->WorldToScreen(Vec2{over->Position().x, over->Position().y});
    EXPECT_TRUE(NearColor(At(frame, underAt), {1, 0, 0, 1})) << "the interface covers the top world layer";
    EXPECT_TRUE(NearColor(At(frame, overAt), {1, 1, 0, 1})) << "the overlay shows above the interface";
    EXPECT_TRUE(NearColor(At(frame, {640, 40}), {1, 0, 0, 1}));
}

// Texts are measured by the renderer's shaping: best fit finds a size that fits a small box, and
// layout asks for the text's own size.
TEST_F(DrawingTest, TextsAreMeasuredForBestFitAndLayout)
{
    ASSERT_TRUE(Text::HasMeasurer());
    auto& canvas = MakeCanvas();
    auto& rt = Element("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {160, 50});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.text = "Привет, друг";
    text.wrap = false;
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 80;
    Layout();
    int size = text.DrawnFontSize();
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 40);
    Vec2 fitted = text.PreferredSize();
    EXPECT_LE(fitted.x, 160.5f);
    EXPECT_LE(fitted.y, 50.5f);
    text.resizeTextForBestFit = false;
    text.fontSize = 2 * size;
    Vec2 twice = text.PreferredSize();
    EXPECT_NEAR(twice.x / fitted.x, 2.f, 0.25f);
}

// A right-to-left line set to the upper left still starts at the left edge of its box; one that
// is aligned right ends at the right edge.
TEST_F(DrawingTest, TextAlignmentHoldsForRightToLeftLines)
{
    auto& canvas = MakeCanvas();
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = {1, 1, 1, 1};
    struct Case {
        TextAnchor anchor;
        bool nearLeft;
    } cases[] = {{TextAnchor::MiddleLeft, true}, {TextAnchor::MiddleRight, false}};
    for (auto c : cases) {
        auto& rt = Element("Line", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 80});
        auto& text = rt.gameObject().AddComponent<Text>();
        text.text = "مرحبا";
        text.fontSize = 40;
        text.color = {0, 0, 0, 1};
        text.alignment = c.anchor;
        Frame frame = DrawFrame();
        auto [lo, hi] = InkSpan(frame, rt.ScreenRect());
        if (c.nearLeft)
            EXPECT_LT(lo, 0.05f);
        else
            EXPECT_GT(hi, 0.95f);
        Destroy(&rt.gameObject());
        Frames(1);
    }
}

// A button with sprite swap shows its pressed picture while held and its own when let go.
TEST_F(DrawingTest, ButtonSwapsItsSpriteWhilePressed)
{
    auto& canvas = MakeCanvas();
    auto& image = ImageAt("Button", canvas, {0, 0}, {200, 200});
    image.sprite = Resources::Load<Sprite>("Art/Sample/panel");
    auto& button = image.gameObject().AddComponent<Button>();
    button.transition = Transition::SpriteSwap;
    button.pressedSprite = Resources::Load<Sprite>("Art/Sample/star");
    ASSERT_TRUE(image.sprite && button.pressedSprite);

    Frame before = DrawFrame();
    PointerEventData e;
    button.OnPointerDown(e);
    Frame held = DrawFrame();
    EXPECT_EQ(image.overrideSprite, button.pressedSprite);
    // The panel's fill at the middle becomes the star's yellow.
    EXPECT_TRUE(NearColor(At(before, {640, 360}), panelFill));
    EXPECT_TRUE(NearColor(At(held, {640, 360}), starYellow));
    button.OnPointerUp(e);
    Frame after = DrawFrame();
    EXPECT_EQ(image.overrideSprite, nullptr);
    EXPECT_TRUE(NearColor(At(after, {640, 360}), panelFill));
}

// A missing picture in a scene file is an error naming the file and the line.
TEST_F(DrawingTest, MissingImageSpriteNamesTheFileAndLine)
{
    Write("Scenes/Broken.xml",
          "<scene>\n<object name=\"Canvas\">\n<Canvas/>\n<object name=\"I\">\n"
          "<Image sprite=\"Art/Sample/nothing\"/>\n</object>\n</object>\n</scene>\n");
    SceneManager::LoadScene("Broken");
    Frames(2);
    ASSERT_FALSE(problems.empty());
    bool named = false;
    for (auto& p : problems) named = named || (p.find("Broken.xml:5") != std::string::npos);
    EXPECT_TRUE(named) << problems.front();
}
