/*
 * Checks the interface widgets from two sides. The fill and slice tests call the mesh builders
 * directly and measure the triangles that come back, while the others build a small canvas through
 * the fixture and drive the widgets by hand. Pointer events go straight to a widget's handlers.
 * Hit tests instead go through Nearest, which asks the active raycasters and sorts their answers,
 * and drawing is judged by the list that InterfaceSystem::BuildDrawList returns. Expected
 * positions are worked out for a 1280 x 720 screen, whose centre is (640, 360).
 */
#include <algorithm>

#include "Engine/Interface/Button.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Interface/ToggleGroup.h"
#include "Engine/World/SceneManager.h"
#include "InterfaceFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// Adds up the absolute area of the triangles, so winding does not matter, but a patch covered
// twice counts twice. Together with Bounds this tells a proper fill from one with holes or
// overlaps.
float Area(const Image::Mesh& m)
{
    float area = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number for an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}
// Starts from an inside-out box that the first point replaces. A mesh without points would give a
// width of about -2e9, so callers must skip empty meshes.
Rect Bounds(const Image::Mesh& m)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : m.positions) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
PointerEventData PointerAt(Vec2 screen)
{
    PointerEventData e;
    e.position = screen;
    return e;
}
// Gathers the hits of the active raycasters into one list and puts the nearest first. A miss gives
// a default RaycastResult, whose object tests false, which is how the tests below ask for no hit.
RaycastResult Nearest(Vec2 screen)
{
    std::vector<RaycastResult> hits;
    for (Raycaster* r : Raycaster::All())
        if (r->IsActive()) r->Raycast(screen, hits);
    // The stable sort leaves hits that NearerHit ranks equal in the order the raycasters reported
    // them, so the answer does not change from run to run.
    std::stable_sort(hits.begin(), hits.end(), NearerHit);
    return hits.empty() ? RaycastResult{} : hits.front();
}
}  // namespace

TEST(ImageFill, CoversTheRightPartOfTheRectangle)
{
    // A 200 x 100 rectangle; areas and bounds of the filled part.
    const Rect rect{-100, -50, 200, 100};
    struct Case {
        FillMethod method{};
        int origin = 0;
        float amount = 0;
        bool clockwise = false;
        float area = 0;
        Rect bounds;
    };
    // Here y grows upwards: Vertical from origin 1 at 0.3 is a band 30 high from y 20 to the top
    // at 50. A radial sweep is stretched to the rectangle: an eighth from the top ends at the
    // corner (100, 50) and covers the triangle of 100 x 50 / 2 = 2500, where a true 45 degrees
    // would cover only 1250.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true, 5000, {-100, -50, 50, 100}},
        {FillMethod::Horizontal, 1, 0.25f, true, 5000, {50, -50, 50, 100}},
        {FillMethod::Vertical, 0, 0.5f, true, 10000, {-100, -50, 200, 50}},
        {FillMethod::Vertical, 1, 0.3f, true, 6000, {-100, 20, 200, 30}},
        // From the top, clockwise: a quarter is the upper right quadrant, an eighth reaches the corner.
        {FillMethod::Radial360, 2, 0.25f, true, 5000, {0, 0, 100, 50}},
        {FillMethod::Radial360, 2, 0.125f, true, 2500, {0, 0, 100, 50}},
        {FillMethod::Radial360, 2, 0.25f, false, 5000, {-100, 0, 100, 50}},
        {FillMethod::Radial360, 0, 0.5f, true, 10000, {-100, -50, 100, 100}},
        {FillMethod::Radial360, 1, 1.f, true, 20000, {-100, -50, 200, 100}},
        {FillMethod::Radial360, 3, 0.f, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        Image::Mesh mesh;
        Image::FillMesh(rect, {0, 0, 1, 1}, c.method, c.origin, c.amount, c.clockwise, mesh);
        EXPECT_NEAR(Area(mesh), c.area, 0.5f);
        // An empty fill must leave no triangles at all, and Bounds has nothing to measure, so the
        // rest of the case is skipped.
        if (c.area == 0) {
            EXPECT_TRUE(mesh.indices.empty());
            continue;
        }
        Rect b = Bounds(mesh);
        EXPECT_NEAR(b.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(b.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(b.width, c.bounds.width, 0.01f);
        EXPECT_NEAR(b.height, c.bounds.height, 0.01f);
    }
    // Texture coordinates follow the positions: the left quarter takes the left quarter of the picture.
    Image::Mesh mesh;
    // The right edge of the fill is at x = -50, so its u must be (-50 + 100) / 200 = 0.25. A mesh
    // that squeezed the whole picture into the filled part would have 1 there.
    Image::FillMesh(rect, {0, 0, 1, 1}, FillMethod::Horizontal, 0, 0.25f, true, mesh);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        EXPECT_NEAR(mesh.uvs[i].x, (mesh.positions[i].x + 100) / 200, 1e-5f);
}

TEST(ImageSliced, CornersKeepTheirSize)
{
    SpriteFrame frame;
    frame.pixelSize = {64, 64};
    // Borders of 16 on a picture of 64 cut it into quarters, a half and quarters again along each
    // axis, which gives the nine pieces of two triangles counted below.
    frame.border[0] = frame.border[1] = frame.border[2] = frame.border[3] = 16;
    Image::Mesh mesh;
    Image::SlicedMesh({0, 0, 300, 100}, frame, mesh);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(Area(mesh), 300 * 100, 0.5f);
    // The lower left corner piece: 16 units square, a quarter of the picture's width in uv.
    EXPECT_EQ(mesh.positions[2], (Vec2{16, 16}));
    EXPECT_NEAR(mesh.uvs[2].x, 0.25f, 1e-6f);
    // v runs from the top of the picture down, so a point 16 of 64 pixels above its lower edge is
    // at 1 - 0.25 = 0.75.
    EXPECT_NEAR(mesh.uvs[2].y, 0.75f, 1e-6f);
    // Smaller than its borders, a rectangle shrinks them alike.
    Image::SlicedMesh({0, 0, 16, 100}, frame, mesh);
    // The two borders want 32 units and only 16 are there. Left at full size they would overlap,
    // and Area would count the overlap on top of the 1600. The same mesh object is used again, so
    // leftovers from the first call would show here too.
    EXPECT_NEAR(Area(mesh), 16 * 100, 0.5f);
}

TEST_F(InterfaceTest, SliderFollowsTheFingerInWholeNumbers)
{
    auto& canvasObject = MakeCanvas();
    auto& slider = ImageAt("Slider", canvasObject, {0, 0}, {400, 40}).gameObject().AddComponent<Slider>();
    auto& fill = Element("Fill", slider.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The slider moves this rectangle to show its value, so the checks on fill below see the
    // result of the pointer events without touching the slider's own geometry.
    slider.fillRect = Ref<RectTransform>(&fill);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    int downs = 0, ups = 0;
    slider.onPointerDown.AddListener([&] { ++downs; });
    slider.onPointerUp.AddListener([&] { ++ups; });

    // The slider spans x 440 to 840 on a 1280 x 720 screen.
    auto e = PointerAt({440 + 0.37f * 400, 360});
    // The press alone moves the value: 0.37 of the range 0 to 10 is 3.7, which rounds to 4.
    slider.OnPointerDown(e);
    EXPECT_EQ(slider.value, 4);
    e.position = {900, 360};  // past the end
    slider.OnDrag(e);
    EXPECT_EQ(slider.value, 10);
    EXPECT_NEAR(fill.ScreenRect().width, 400, 0.01f);
    slider.OnPointerUp(e);
    // One entry for each change of value: the press gave 4 and the drag past the end gave 10.
    // Letting go adds none.
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    slider.direction = SliderDirection::RightToLeft;
    e.position = {440 + 0.25f * 400, 360};
    slider.OnDrag(e);
    EXPECT_EQ(slider.value, 8);  // 7.5 rounds up
    // Filled from the right, 8 of 10 covers the right 80 percent, so the fill begins 0.2 x 400 =
    // 80 pixels in, at x 520.
    EXPECT_NEAR(fill.ScreenRect().x, 440 + 0.2f * 400, 0.01f);

    slider.interactable = false;
    e.position = {440, 360};
    slider.OnPointerDown(e);
    slider.OnDrag(e);
    EXPECT_EQ(slider.value, 8);
    EXPECT_EQ(downs, 1);

    // Values set by code are clamped and rounded too.
    slider.SetValue(12.4f);
    // The slider is still not interactable here: that flag holds back the pointer, not SetValue.
    // 12.4 ends at maxValue, 10.
    EXPECT_EQ(slider.value, 10);
}

TEST_F(InterfaceTest, ToggleGroupKeepsOneOn)
{
    auto& canvasObject = MakeCanvas();
    auto& group = canvasObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& go = ImageAt("Toggle", canvasObject, {i * 100.f, 0}, {80, 80}).gameObject();
        // The object sleeps while the toggle gets its state, group and listener, so that all three
        // are in place when it becomes active.
        go.SetActive(false);
        auto& t = go.AddComponent<Toggle>();
        t.isOn = i == 0;
        t.group = Ref<ToggleGroup>(&group);
        t.onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        go.SetActive(true);
        toggles.push_back(&t);
    }
    // The position is of no account, since the click is handed to the toggle directly and no
    // raycast takes place.
    auto click = PointerAt({});
    toggles[1]->OnPointerClick(click);
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    // The exact list shows two things: toggle 0 starting as on reported nothing, and the toggle
    // that gives way reports before the one that was clicked.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // The one that is on cannot be clicked off...
    toggles[1]->OnPointerClick(click);
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    // ... unless the group allows it.
    group.allowSwitchOff = true;
    toggles[1]->OnPointerClick(click);
    EXPECT_FALSE(group.AnyTogglesOn());
    // Leaving the group frees a toggle from it.
    toggles[2]->SetGroup(nullptr);
    // Toggle 0 is still in the group and toggle 2 no longer is, so turning 2 on afterwards must
    // leave 0 on.
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn);
}

TEST_F(InterfaceTest, CanvasGroupFadesAndShutsItsBranch)
{
    auto& canvasObject = MakeCanvas();
    auto& panel = Element("Panel", canvasObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    auto& inner = Element("Inner", panel.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = ImageAt("Button", inner.gameObject(), {0, 0}, {200, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    auto& list = InterfaceSystem::BuildDrawList();
    ASSERT_EQ(list.Items().size(), 1u);
    // Nested groups multiply: 0.5 of the panel times 0.5 of the inner group leaves an alpha of
    // 0.25 on the image's vertices.
    EXPECT_NEAR(list.Vertices()[0].color.a, 0.25f, 1e-6f);
    EXPECT_EQ(Nearest({640, 360}).object.Get(), &image.gameObject());

    // The flag is set on the outer group, two levels above the button, so this also checks that it
    // reaches down through the inner group, which stays interactable.
    outer.interactable = false;
    button.Press();
    EXPECT_EQ(clicks, 0);
    outer.interactable = true;
    button.Press();
    EXPECT_EQ(clicks, 1);

    // A group that lets rays through leaves the pointer to what lies beneath.
    outer.blocksRaycasts = false;
    // Nothing else lies under the button here, so letting the ray through means no hit at all.
    EXPECT_FALSE(Nearest({640, 360}).object);
    outer.blocksRaycasts = true;
    outer.alpha = 0;
    // At alpha 0 the branch is left out of the draw list, rather than drawn with invisible
    // vertices.
    EXPECT_TRUE(InterfaceSystem::BuildDrawList().Items().empty());
}

TEST_F(InterfaceTest, MaskClipsDrawingAndHits)
{
    auto& canvasObject = MakeCanvas();
    // Centred on the screen, the view covers x 540 to 740 and y 260 to 460. Partly spans x 690 to
    // 790 and is cut at 740, Outside begins at 990, and After lies beyond both at 1115.
    auto& view = Element("View", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    auto& partly = ImageAt("Partly", view.gameObject(), {100, 0}, {100, 100});  // right half outside
    ImageAt("Outside", view.gameObject(), {400, 0}, {100, 100});
    auto& after = ImageAt("After", canvasObject, {500, 0}, {50, 50});

    Layout();
    auto& list = InterfaceSystem::BuildDrawList();
    // Three images exist but two items are drawn: the one wholly outside the mask is dropped
    // instead of being clipped to nothing.
    ASSERT_EQ(list.Items().size(), 2u);
    const UiDrawItem& clipped = list.Items()[0];
    // An item's clip is an index into Clips(), with -1 for none, so it must be checked before it
    // is used.
    ASSERT_GE(clipped.clip, 0);
    Rect clip = list.Clips()[clipped.clip];
    EXPECT_EQ(clip, (Rect{540, 260, 200, 200}));
    EXPECT_EQ(list.Items()[1].clip, -1);  // outside the mask's branch

    EXPECT_EQ(Nearest({720, 360}).object.Get(), &partly.gameObject());  // inside the view
    EXPECT_FALSE(Nearest({770, 360}).object);                           // the part that is clipped
    EXPECT_FALSE(Nearest({1040, 360}).object);                          // wholly outside
    EXPECT_EQ(Nearest({1140, 360}).object.Get(), &after.gameObject());
}

TEST_F(InterfaceTest, HitsFollowCanvasOrderThenDrawingOrder)
{
    // The canvas with the higher order is made first, so an answer that merely followed creation
    // order would come out wrong. At x 790 only the images of the lower canvas overlap: Low covers
    // 440 to 840 and High 740 to 840.
    auto& top = MakeCanvas("Top", 5);
    auto& bottom = MakeCanvas("Bottom", 0);
    ImageAt("TopImage", top, {0, 0}, {100, 100});
    auto& low = ImageAt("Low", bottom, {0, 0}, {400, 400});
    auto& high = ImageAt("High", bottom, {150, 0}, {100, 100});
    // Over both canvases: the higher sorting order wins, whatever came first.
    EXPECT_EQ(Nearest({640, 360}).object->Name(), "TopImage");
    // Within a canvas the later sibling is drawn over and hit first.
    EXPECT_EQ(Nearest({790, 360}).object.Get(), &high.gameObject());
    high.raycastTarget = false;
    EXPECT_EQ(Nearest({790, 360}).object.Get(), &low.gameObject());
    // The draw list goes back to front: the lower canvas first.
    Layout();
    auto& list = InterfaceSystem::BuildDrawList();
    ASSERT_FALSE(list.Items().empty());
    EXPECT_EQ(list.Items().front().sortingOrder, 0);
    EXPECT_EQ(list.Items().back().sortingOrder, 5);
    // A nested canvas that overrides sorting draws and hits at its own order.
    auto& nested = Element("Nested", bottom, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    auto& nestedCanvas = nested.gameObject().AddComponent<Canvas>();
    // Its parent canvas has order 0, so without the override the nested image would lose to
    // TopImage at order 5. With its own 9 it wins.
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = 9;
    nested.gameObject().AddComponent<GraphicRaycaster>();
    ImageAt("NestedImage", nested.gameObject(), {}, {100, 100});
    EXPECT_EQ(Nearest({640, 360}).object->Name(), "NestedImage");
}

TEST_F(InterfaceTest, SceneFileCanvasWithButton)
{
    Write("Scenes/Menu.xml", R"xml(<scene>
  <object name="Canvas">
    <Canvas sortingOrder="3"/>
    <CanvasScaler referenceResolution="1280 720" screenMatchMode="MatchWidthOrHeight" matchWidthOrHeight="1"/>
    <GraphicRaycaster/>
    <object name="Play" id="play">
      <RectTransform anchorMin="1 0" anchorMax="1 0" pivot="1 0" anchoredPosition="-20 20" sizeDelta="120 80"/>
      <Image color="#88cc88" type="Filled" fillMethod="Horizontal" fillAmount="0.5"/>
      <Button onClick="#play:GameObject.SetActive(false)"/>
      <object name="Label">
        <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
        <Text text="Play" fontSize="40" alignment="MiddleCenter" raycastTarget="false"/>
      </object>
    </object>
  </object>
</scene>)xml");
    SceneManager::LoadScene("Menu");
    // The reference resolution equals the screen, so one canvas unit is one pixel and the numbers
    // in the scene can be compared directly.
    Frames(2);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    GameObject* play = GameObject::FindByName("Play");
    ASSERT_TRUE(play);
    auto* rt = play->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->ScreenRect().x, 1280 - 20 - 120, 0.01f);
    // The button is anchored to the lower right corner and raised by 20, while screen y counts
    // from the top: 720 - 20 - 80 = 620.
    EXPECT_NEAR(rt->ScreenRect().y, 720 - 20 - 80, 0.01f);
    auto& list = InterfaceSystem::BuildDrawList();
    ASSERT_EQ(list.Texts().size(), 1u);
    EXPECT_EQ(list.Texts()[0].text, "Play");
    // The label covers the whole button and is drawn over it, but its raycastTarget is off, so the
    // button's own object is hit.
    EXPECT_EQ(Nearest({1200, 660}).object.Get(), play);
    play->GetComponent<Button>()->Press();
    // The press runs the onClick text of the scene, which names the button by its id and turns it
    // off.
    EXPECT_FALSE(play->ActiveSelf());
}
