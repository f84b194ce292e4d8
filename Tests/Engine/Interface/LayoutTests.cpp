/*
 * Checks the rectangles that canvases, anchored elements and layout groups end up with. Each test
 * builds a small tree, and after a change to the screen or to a group it calls Layout before
 * reading the results. ScreenRect is in pixels with y counted down from the top, while anchors and
 * offsets count y upwards in canvas units, so vertical values change direction between the two.
 */
#include "Engine/Interface/ContentSizeFitter.h"
#include "Engine/Interface/GridLayoutGroup.h"
#include "Engine/Interface/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Interface/LayoutElement.h"
#include "InterfaceFixture.h"

using namespace Engine;
using namespace Engine::UI;

// The canvas is 720 high at every aspect, and a side panel anchored right stays on screen.
TEST_F(InterfaceTest, CanvasIs720HighAndRightPanelStaysOnScreen)
{
    struct Case {
        int w, h;
        float canvasWidth;
    };
    // The width is the screen's divided by height / 720: 1024x768 has a scale of 1.0667 and gives
    // 960, 2520x1080 has 1.5 and gives 1680.
    const Case cases[] = {{960, 720, 960},    {1024, 768, 960},  {1280, 720, 1280},
                          {1920, 1080, 1280}, {1680, 720, 1680}, {2520, 1080, 1680}};
    auto& canvasObject = MakeCanvas();
    // Anchors and pivot both sit on the right edge, so the width grows leftwards from it; the
    // anchors span the full height, so a height of 0 means as tall as the canvas.
    auto& panel = Element("Panel", canvasObject, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {140, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        Layout();
        Vec2 size = canvasObject.GetComponent<Canvas>()->Rect().Size();
        EXPECT_NEAR(size.y, 720, 0.01f);
        EXPECT_NEAR(size.x, c.canvasWidth, 0.01f);
        Rect onScreen = panel.ScreenRect();
        float scale = c.h / 720.f;
        EXPECT_NEAR(onScreen.xMax(), c.w, 0.05f);
        EXPECT_NEAR(onScreen.width, 140 * scale, 0.05f);
        EXPECT_NEAR(onScreen.y, 0, 0.05f);
        EXPECT_NEAR(onScreen.height, c.h, 0.05f);
    }
}

TEST_F(InterfaceTest, ExpandKeepsBothReferenceSides)
{
    auto& canvasObject = MakeCanvas();
    // Expand takes the smaller of the two scales: 1024 / 1280 = 0.8 against 768 / 720 = 1.067.
    // Dividing by 0.8 gives 1280 x 960, so neither side falls below its reference.
    canvasObject.GetComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
    Screen::SetSize(1024, 768);
    Layout();
    Vec2 size = canvasObject.GetComponent<Canvas>()->Rect().Size();
    EXPECT_NEAR(size.x, 1280, 0.01f);
    EXPECT_NEAR(size.y, 960, 0.01f);
}

TEST_F(InterfaceTest, OffsetsStretchAndPivotKeepPlace)
{
    auto& canvasObject = MakeCanvas();
    auto& box = Element("Box", canvasObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The minimum offset is measured from the lower left corner and the maximum from the upper
    // right, which is why the latter is negative to move inwards.
    box.SetOffsetMin({10, 20});
    box.SetOffsetMax({-30, -40});
    EXPECT_EQ(box.Size(), (Vec2{1280 - 40, 720 - 60}));
    Rect before = box.ScreenRect();
    EXPECT_NEAR(before.x, 10, 0.01f);
    EXPECT_NEAR(before.y, 40, 0.01f);  // from the top
    // Scaling works about the pivot, here the middle: the 1240 wide box becomes 2480 wide and
    // starts at -610. Moving the pivot afterwards has to allow for the scale, or the box would
    // jump.
    box.gameObject().SetLocalScale({2, 1, 1});
    Rect scaled = box.ScreenRect();
    box.SetPivotKeepingPlace({0, 1});
    Rect after = box.ScreenRect();
    EXPECT_NEAR(after.x, scaled.x, 0.01f);
    EXPECT_NEAR(after.y, scaled.y, 0.01f);
    EXPECT_NEAR(after.width, scaled.width, 0.01f);
}

TEST_F(InterfaceTest, ElementsHaveWorldPositionsInTheMainCamera)
{
    // A camera 10.8 units high centred on (2, 1), as the graphics area installs it.
    Screen::SetCameraMapping(
        [](Vec2 s) {
            // 720 px / 66.6667 is 10.8 units. The y term is turned round because screen y grows
            // downwards and world y upwards.
            return Vec2{(s.x - 640) / 66.6667f + 2, (360 - s.y) / 66.6667f + 1};
        },
        [](Vec2 w) {
            // Must stay the exact inverse of the mapping above.
            return Vec2{(w.x - 2) * 66.6667f + 640, 360 - (w.y - 1) * 66.6667f};
        });
    auto& canvasObject = MakeCanvas();
    auto& button = Element("Button", canvasObject, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 80});
    Vec3 at = button.CameraPosition();
    // Its centre is 1280 - 20 - 50 = 1210 px from the left and 20 + 40 = 60 px from the top.
    EXPECT_NEAR(at.x, (1210 - 640) / 66.6667f + 2, 1e-3f);
    EXPECT_NEAR(at.y, (360 - 60) / 66.6667f + 1, 1e-3f);
    // A move by tween or by hand on the object is taken back into the rectangle.
    Vec3 p = button.gameObject().LocalPosition();
    // This moves the object, not anchoredPosition; the next Layout turns the shift of 100 into -20
    // - 100 = -120.
    button.gameObject().SetLocalPosition({p.x - 100, p.y, p.z});
    Layout();
    EXPECT_NEAR(button.anchoredPosition.x, -120, 1e-3f);
    EXPECT_NEAR(button.ScreenRect().x, 1280 - 20 - 100 - 100, 1e-3f);
    // The mapping is static and would otherwise reach into the next test.
    Screen::SetCameraMapping(nullptr, nullptr);
}

TEST_F(InterfaceTest, HorizontalAndVerticalGroupsPlaceTheirChildren)
{
    auto& canvasObject = MakeCanvas();
    auto& row = Element("Row", canvasObject, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {5, 5, 5, 5};
    group.spacing = 10;
    // With expansion off, the items keep their preferred widths and the spare room stays empty.
    group.childForceExpandWidth = false;
    std::vector<RectTransform*> items;
    for (float w : {50.f, 100.f, 30.f}) {
        auto& item = Element("Item", row.gameObject(), {}, {}, {0.5f, 0.5f}, {}, {1, 1});
        item.gameObject().AddComponent<LayoutElement>().preferredWidth = w;
        items.push_back(&item);
    }
    auto& skipped = Element("Skipped", row.gameObject(), {}, {}, {0.5f, 0.5f}, {}, {1, 1});
    // Left out of the group altogether: it takes no width and adds no gap, so the sum below has
    // two gaps for three items.
    skipped.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    Layout();
    // Each left edge is the one before plus its width and the spacing: 5, then 5 + 50 + 10 = 65,
    // then 65 + 100 + 10 = 175.
    const float lefts[] = {5, 65, 175}, widths[] = {50, 100, 30};
    for (int i = 0; i < 3; ++i) {
        Rect r = items[i]->ScreenRect();
        EXPECT_NEAR(r.x, lefts[i], 0.01f) << i;
        EXPECT_NEAR(r.width, widths[i], 0.01f) << i;
        EXPECT_NEAR(r.y, 5, 0.01f) << i;
        EXPECT_NEAR(r.height, 90, 0.01f) << i;  // stretched across the row
    }
    EXPECT_NEAR(group.PreferredSize(0), 5 + 50 + 10 + 100 + 10 + 30 + 5, 0.01f);

    // Force expand shares the spare room, and a fitter sizes a column to its rows.
    group.childForceExpandWidth = true;
    Layout();
    // Inside the padding are 400 - 10 = 390; items and gaps take 180 + 20 = 200. A third of the
    // remaining 190 goes to each item, so the first is about 113.3 wide.
    EXPECT_NEAR(items[0]->ScreenRect().width, 50 + (390 - 200) / 3.f, 0.01f);

    auto& column = Element("Column", canvasObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 10});
    column.gameObject().AddComponent<VerticalLayoutGroup>().spacing = 4;
    // The column starts 10 high and must be sized from its rows to 98. Its pivot is at the top, so
    // it grows downwards and the third row starts at 2 * (30 + 4) = 68.
    column.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Element("Line", column.gameObject(), {}, {}, {0.5f, 0.5f}, {}, {1, 1})
            .gameObject()
            .AddComponent<LayoutElement>()
            .preferredHeight = 30;
    Layout();
    EXPECT_NEAR(column.Size().y, 3 * 30 + 2 * 4, 0.01f);
    EXPECT_NEAR(column.gameObject().Child(2).GetComponent<RectTransform>()->ScreenRect().y, 68, 0.01f);
}

TEST_F(InterfaceTest, GridFillsRowsFromTheTopLeft)
{
    auto& canvasObject = MakeCanvas();
    // Three cells need 3 * 100 + 2 * 10 = 320 and fit in 330; a fourth would need 430, so it
    // starts the second row at y = 50 + 5.
    auto& grid = Element("Grid", canvasObject, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 400});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    std::vector<RectTransform*> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell", grid.gameObject(), {}, {}, {0.5f, 0.5f}, {}, {1, 1}));
    Layout();
    EXPECT_EQ(g.GridSize(5), (std::pair<int, int>{3, 2}));
    EXPECT_NEAR(cells[2]->ScreenRect().x, 220, 0.01f);
    EXPECT_NEAR(cells[3]->ScreenRect().x, 0, 0.01f);
    EXPECT_NEAR(cells[3]->ScreenRect().y, 55, 0.01f);
    EXPECT_NEAR(cells[4]->ScreenRect().width, 100, 0.01f);
    g.constraint = GridConstraint::FixedColumnCount;
    // With two columns the third cell opens the second row, and five cells make three rows, 160
    // high with their gaps.
    g.constraintCount = 2;
    Layout();
    EXPECT_NEAR(cells[2]->ScreenRect().y, 55, 0.01f);
    EXPECT_NEAR(g.PreferredSize(1), 3 * 50 + 2 * 5, 0.01f);
}
