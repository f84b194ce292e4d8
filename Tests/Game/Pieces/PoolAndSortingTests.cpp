// The object pool, depth sorting, drag and drop and the scrolling scenery.

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/DragDrop/DragNDrop2D.h"
#include "Game/Scripts/Interface/PulseComponents.h"
#include "Game/Scripts/Interface/SmallPieces.h"
#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlan.h"
#include "Game/Scripts/Parallax/ParalaxPlanBase.h"
#include "Game/Scripts/Pool/ObjectPooling.h"
#include "Game/Scripts/Pool/PoolManager.h"
#include "Game/Scripts/Pool/PoolObject.h"
#include "Game/Scripts/Sorting/LayerController.h"
#include "Game/Scripts/Sorting/LayerElement.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace {

using Engine::GameObject;
using Game::PoolManager;
using Game::PoolObject;

class PiecesTest : public FrameworkTest {
protected:
    // The template itself stays switched off. Copies come out of the pool switched on, as the
    // checks on the hierarchy show.
    PoolObject& Template(const std::string& name)
    {
        auto& object = GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<PoolObject>();
    }
};

TEST_F(PiecesTest, PoolHandsOutFreeCopiesAndGrowsFromItsTemplate)
{
    EXPECT_EQ(PoolManager::GetObject("Stone", {}, nullptr), nullptr) << "no registry yet";
    auto& stone = Template("Stone");
    auto& empty = Template("Bird");
    // The list covers the special cases: a name used twice, a pool of no copies and a part without
    // a template. The children under the pool object add up as 3 + 2 + 0 + 0 = 5, and the part
    // without a template keeps its place in the list but has no pool of its own.
    PoolManager::Initialize({{"Stone", stone, 3}, {"Stone", empty, 2}, {"Bird", empty, 0}, {"Ghost", nullptr, 4}});
    auto* pool = PoolManager::ObjectsParent();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->Tag(), PoolManager::PoolTag);
    EXPECT_EQ(pool->ChildCount(), 5u);
    EXPECT_EQ(PoolManager::Pools()[3].ferula, nullptr);
    EXPECT_EQ(PoolManager::GetObject("Ghost", {}, nullptr), nullptr);
    EXPECT_EQ(PoolManager::GetObject("stone", {}, nullptr), nullptr) << "names are case-sensitive";

    std::vector<GameObject*> taken;
    taken.reserve(4);
    // Four requests meet a first "Stone" pool of three, so the last one makes a new copy. The
    // second "Stone" part still has two free copies but is not asked, because the lookup stops at
    // the first match.
    for (int i = 0; i < 4; ++i) taken.push_back(PoolManager::GetObject("Stone", {float(i), 1, 0}, nullptr));
    for (auto* t : taken) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Name(), "Stone");
        EXPECT_TRUE(t->ActiveInHierarchy());
        EXPECT_EQ(t->Parent(), pool);
    }
    EXPECT_EQ(PoolManager::Pools()[0].ferula->Objects().size(), 4u) << "the first part of a name takes every request";
    EXPECT_EQ(taken[3]->Position(), (Engine::Vec3{3, 1, 0}));

    // The other three copies are in use, so the one handed back is the single free copy and the
    // next request must return that very pointer.
    taken[1]->GetComponent<PoolObject>()->ReturnToPool();
    EXPECT_FALSE(taken[1]->ActiveSelf());
    EXPECT_EQ(PoolManager::GetObject("Stone", {}, nullptr), taken[1]) << "a handed-back copy is reused";

    auto& shelf = GameObject::Create("Shelf");
    shelf.SetPosition({10, 0, 0});
    // No copy is free here, so the pool grows again. The position is given in world space: under a
    // shelf at x = 10 the copy still stands at 12, not at 22.
    auto* onShelf = PoolManager::GetObject("Stone", {12, 2, 0}, &shelf);
    EXPECT_EQ(onShelf->Parent(), &shelf);
    EXPECT_EQ(onShelf->Position(), (Engine::Vec3{12, 2, 0}));
    // Switching off the shelf leaves the copy's own flag on but makes it inactive in the
    // hierarchy, and that is what the pool goes by. Handing it out again must also move it away
    // from the shelf, or it would stay invisible.
    shelf.SetActive(false);
    auto* again = PoolManager::GetObject("Stone", {0, 0, 0}, nullptr);
    EXPECT_EQ(again, onShelf) << "a copy under a switched-off parent is free";
    EXPECT_TRUE(again->ActiveInHierarchy());

    auto* bird = PoolManager::GetObject("Bird", {}, nullptr);
    ASSERT_TRUE(bird) << "a pool of no copies grows from its template";
    EXPECT_EQ(bird->Name(), "Bird");

    // ReturnToPool() does nothing for a copy without a parent, so the object stays switched on.
    bird->SetParent(nullptr);
    bird->GetComponent<PoolObject>()->ReturnToPool();
    EXPECT_TRUE(bird->ActiveSelf()) << "a copy at the scene root is not taken back";
}

class SortingTest : public FrameworkTest {
protected:
    // The parts with their renderers are made before the LayerElement is added, so they are
    // already there when it looks for renderers. The orders given become the defaults from which
    // the sorting counts.
    Dravik::LayerElement& Element(const std::string& name, float y, const std::vector<int>& orders)
    {
        auto& object = GameObject::Create(name);
        object.SetPosition({0, y, 0});
        for (int order : orders) {
            auto& part = GameObject::Create(name + " part", &object);
            part.AddComponent<Engine::SpriteRenderer>().sortingOrder = order;
        }
        return object.AddComponent<Dravik::LayerElement>();
    }
    static std::vector<int> Orders(const Dravik::LayerElement& e)
    {
        std::vector<int> out;
        // Passing true includes renderers on inactive objects, so the result lists every part.
        for (auto* r : e.gameObject().GetComponentsInChildren<Engine::Renderer2D>(true)) out.push_back(r->sortingOrder);
        return out;
    }
};

TEST_F(SortingTest, HigherGroupsDrawBehindAndBandsGoBelowAndAbove)
{
    auto& low = Element("Low", 0, {1, 2});
    auto& high = Element("High", 5, {1});
    auto& top = Element("Top", -3, {0});
    top.upper = true;
    auto& skipped = Element("Skipped", 1, {7});
    skipped.sortLayer = -1;
    auto& both = Element("Both", 2, {3});
    // An element in both bands is given a temporary order of 50. It has to end at its default 3,
    // which shows that the controller restored it.
    both.lower = both.upper = true;
    both.SetSortLayerName("Front");
    both.SetTempOrderInLayer(50);
    auto& controller = GameObject::Create("Sorting").AddComponent<Dravik::LayerController>();
    Frames(2);
    EXPECT_EQ(controller.Elements().size(), 5u);
    // Groups are stacked from the highest y down in steps of 100, with the part's default added.
    // High at y = 5 comes first and keeps 1; Low at y = 0 comes second and gets 100 + 1 and 100 +
    // 2. A sortLayer of -1 leaves an element out, so Skipped keeps its 7.
    EXPECT_EQ(Orders(high), (std::vector<int>{1}));
    EXPECT_EQ(Orders(low), (std::vector<int>{101, 102}));
    EXPECT_EQ(Orders(top), (std::vector<int>{600})) << "upper band above all five";
    EXPECT_EQ(Orders(skipped), (std::vector<int>{7}));
    EXPECT_EQ(Orders(both), (std::vector<int>{3}));
    EXPECT_EQ(both.list_defaultOrderParams[0].currentRenderer->sortingLayerName, "Front")
        << "restoring keeps the last temporary layer";

    // At y = 9 Low stands above High at 5, so the two trade places. Nobody calls for a refresh; 31
    // frames are enough for the controller's own timer to come round.
    low.gameObject().SetPosition({0, 9, 0});
    Frames(31);
    EXPECT_EQ(Orders(low), (std::vector<int>{1, 2})) << "the periodic refresh follows the move";
    EXPECT_EQ(Orders(high), (std::vector<int>{101}));

    // With changes disallowed the temporary order of 900 is ignored and the current values stay.
    low.isAllowedChangeLayer = false;
    low.SetTempOrderInLayer(900);
    EXPECT_EQ(Orders(low), (std::vector<int>{1, 2}));
}

TEST_F(SortingTest, TiesKeepTheirOrderAndDefaultsCanBeRanked)
{
    auto& a = Element("A", 1, {0});
    auto& b = Element("B", 1, {0});
    auto& controller = GameObject::Create("Sorting").AddComponent<Dravik::LayerController>();
    Frames(2);
    // Both elements share y = 1. Several refreshes in a row would reveal a sort that swaps equal
    // elements, which on screen would look like flickering.
    for (int i = 0; i < 3; ++i) {
        controller.ManualLayerRefresh();
        EXPECT_EQ(Orders(a), (std::vector<int>{0}));
        EXPECT_EQ(Orders(b), (std::vector<int>{100}));
    }

    // Equal orders share a rank and gaps close up: 20, 5, 7, 5 has the distinct values 5, 7 and
    // 20, which become 0, 1 and 2. The list itself ends up sorted, hence 0, 0, 1, 2.
    auto& ranked = Element("Ranked", -9, {20, 5, 7, 5});
    ranked.RebuildDefaultOrder();
    std::vector<int> defaults;
    defaults.reserve(ranked.list_defaultOrderParams.size());
    for (auto& p : ranked.list_defaultOrderParams) defaults.push_back(p.defaultOrderInLayer);
    EXPECT_EQ(defaults, (std::vector<int>{0, 0, 1, 2}));
}

TEST_F(PiecesTest, DragGlidesToTheFingerFollowsAndGoesHome)
{
    // Without a camera the world is the screen in pixels, and the pointer rests at its origin.
    auto& object = GameObject::Create("Piece");
    object.SetPosition({100, 100, 1});
    auto& item = object.AddComponent<Game::DragNDrop2D>();
    item.Offset = {10, 0};
    // Both position markers exist as soon as the component is added, without a frame in between,
    // and take their names from the object.
    ASSERT_TRUE(item.DefaultPosition);
    EXPECT_EQ(item.DefaultPosition->Name(), "Piece Default Position");
    EXPECT_EQ(item.TargetPosition->Name(), "Piece Target Position");
    std::string heard;
    item.OnEndDrag.AddListener([&](Game::DragNDrop2D*) { heard += "end "; });
    item.OnPointerUpEvent.AddListener([&](Game::DragNDrop2D*) { heard += "up "; });

    Engine::PointerEventData e;
    // Pressing marks the item as dragged at once, but DraggedItem() is set only when the glide
    // reaches the finger. With the pointer at the origin and an offset of (10, 0) it arrives at
    // (10, 0), keeping its own z of 1.
    item.OnPointerDown(e);
    EXPECT_TRUE(item.IsDragged());
    EXPECT_EQ(Game::DragNDrop2D::DraggedItem(), nullptr) << "not yet: it is still gliding";
    Frames(35);
    EXPECT_EQ(Game::DragNDrop2D::DraggedItem(), &item);
    EXPECT_EQ(object.Position(), (Engine::Vec3{10, 0, 1}));

    auto& other = GameObject::Create("Other").AddComponent<Game::DragNDrop2D>();
    other.OnPointerDown(e);
    EXPECT_FALSE(other.IsDragged()) << "one item at a time";

    // Release is reported immediately, the end of the drag only once the item is back at its
    // default position. Listeners that need the item at home should use OnEndDrag.
    item.OnPointerUp(e);
    EXPECT_EQ(heard, "up ");
    Frames(35);
    EXPECT_EQ(heard, "up end ");
    EXPECT_EQ(object.Position(), (Engine::Vec3{100, 100, 1}));

    // Without the way home the second release adds an "up" but no further "end", even after 40
    // frames.
    item.SetBackToDefaultPosition(false);
    item.OnPointerDown(e);
    Frames(10);
    item.OnPointerUp(e);
    Frames(40);
    EXPECT_EQ(heard, "up end up ") << "no glide home, no end of drag";
}

TEST_F(PiecesTest, ADisabledOrDestroyedDraggedItemLetsGo)
{
    Engine::PointerEventData e;
    // One item is dragged at a time, so an item that vanished while still holding that claim would
    // block every later drag. The test therefore checks that another item can be picked up
    // afterwards.
    for (bool destroy : {false, true}) {
        auto& item = GameObject::Create("Piece").AddComponent<Game::DragNDrop2D>();
        item.OnPointerDown(e);
        Frames(35);
        ASSERT_EQ(Game::DragNDrop2D::DraggedItem(), &item);
        if (destroy)
            Engine::Destroy(item.gameObject());
        else
            item.gameObject().SetActive(false);
        EXPECT_EQ(Game::DragNDrop2D::DraggedItem(), nullptr);
        auto& next = GameObject::Create("Next").AddComponent<Game::DragNDrop2D>();
        next.OnPointerDown(e);
        EXPECT_TRUE(next.IsDragged()) << (destroy ? "destroyed" : "disabled");
        // Ends the second item's drag by hand, so that the next pass through the loop can start
        // one of its own.
        next.EndDrag();
    }
}

// A parallax plan under `root` with the group its tiles stand in.
template <class Plan>
Plan& AddPlan(GameObject& root)
{
    auto& planObject = GameObject::Create("Plan", &root);
    auto& plan = planObject.AddComponent<Plan>();
    plan.BackgroundGroup = GameObject::Create("Group", &planObject);
    return plan;
}

TEST_F(PiecesTest, ParallaxMovesByFactorAndRecyclesPastTheBound)
{
    auto& root = GameObject::Create("Background");
    auto& plan = AddPlan<Game::ParalaxPlanBase>(root);
    auto& group = *plan.BackgroundGroup.Get();
    plan.BackShift = 5;
    plan.OffsetX = 0;
    // The tiles are created in one spot; the plan spaces them by BackShift when it starts, at 0, 5
    // and 10.
    for (int i = 0; i < 3; ++i) plan.BacksT.emplace_back(GameObject::Create("Tile", &group));
    auto& background = root.AddComponent<Game::ParalaxBackground>();
    background.Paralaxers.emplace_back(plan);

    Engine::Screen::SetSize(1000, 1000);  // half width 6.45
    background.Go(4);
    // Read after Go(), so that any placing done at the start is not counted as scrolling.
    float x0 = group.Position().x;
    // One second at speed 4 and factor 2 moves the group 8 units. The first tile passes the bound
    // and goes to 3 * 5 = 15 within the group. The second stands at about 5 - 8 = -3, still
    // inside, so it is now the active one.
    Frames(60);
    EXPECT_NEAR(group.Position().x, x0 - 8, 0.2f) << "factor 2 at speed 4";
    // The first tile went past -6.45 and sits behind the last one.
    EXPECT_NEAR(plan.BacksT[0]->LocalPosition().x, 15, 1e-4);
    EXPECT_EQ(plan.ActiveBackground, 1);

    background.Stop();
    float stopped = group.Position().x;
    Frames(30);
    EXPECT_EQ(group.Position().x, stopped);
}

// The tiles stand left to right in list order; a recycled one moves behind the last.
TEST_F(PiecesTest, ParallaxTilesVaryFromTheStartAndNeighboursNeverMatch)
{
    auto& root = GameObject::Create("Background");
    auto& plan = AddPlan<Game::ParalaxPlan>(root);
    auto& group = *plan.BackgroundGroup.Get();
    plan.OffsetX = 0;
    for (int i = 0; i < 3; ++i) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->rect = {0, 0, 500, 500};
        plan.Sprites.push_back(sprite);
    }
    for (int i = 0; i < 4; ++i) {
        auto& tile = GameObject::Create("Tile", &group);
        auto& renderer = tile.AddComponent<Engine::SpriteRenderer>();
        // Every tile starts with the same sprite, so neighbours can only differ if the plan itself
        // picks new pictures when it starts.
        renderer.sprite = plan.Sprites[0];
        plan.BacksT.emplace_back(tile);
        plan.BacksSR.emplace_back(renderer);
    }
    auto& background = root.AddComponent<Game::ParalaxBackground>();
    background.Paralaxers.emplace_back(plan);
    auto checkRow = [&](const char* when) {
        std::vector<Engine::SpriteRenderer*> row;
        row.reserve(plan.BacksSR.size());
        for (auto& tile : plan.BacksSR) row.push_back(tile.Get());
        // Recycling moves a tile on screen but not in BacksSR, so the row is sorted by x before
        // neighbours are compared.
        std::sort(row.begin(), row.end(),
                  [](auto* a, auto* b) { return a->gameObject().Position().x < b->gameObject().Position().x; });
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_NE(row[i - 1]->sprite, row[i]->sprite) << when << ", tile " << i;
    };

    Engine::Screen::SetSize(1000, 1000);
    background.Go(4);
    checkRow("at the start");
    // Six recycles with four tiles means that some are reused a second time.
    for (int recycled = 0; recycled < 6; ++recycled) {
        int active = plan.ActiveBackground;
        // ActiveBackground changes when a tile is recycled. The limit of 600 frames, ten seconds,
        // makes a stalled background fail the assertion below instead of hanging the test.
        for (int frame = 0; frame < 600 && plan.ActiveBackground == active; ++frame) Frames(1);
        ASSERT_NE(plan.ActiveBackground, active) << "a tile is recycled";
        checkRow("after a recycle");
    }
}

TEST_F(PiecesTest, LoopsEndWhenDisabledAndTheBucketStaysInside)
{
    auto& button = GameObject::Create("Button");
    button.AddComponent<Game::ButtonPulsation>();
    auto& play = GameObject::Create("Play");
    play.AddComponent<Game::PlayButton>();
    Frames(100);
    button.SetActive(false);
    play.SetActive(false);
    // The scales are read after switching off, so a difference later can only come from a loop
    // that is still running.
    auto a = button.LocalScale(), b = play.LocalScale();
    Frames(200);
    EXPECT_EQ(button.LocalScale(), a);
    EXPECT_EQ(play.LocalScale(), b);

    auto& bucket = GameObject::Create("Bucket");
    bucket.AddComponent<Game::BucketMovement>();
    // The bucket is put outside its range, and one frame brings x from 9.5 back to the limit of 8
    // without touching y.
    bucket.SetPosition({9.5f, 1, 0});
    Frames(1);
    EXPECT_EQ(bucket.Position(), (Engine::Vec3{8, 1, 0}));
}

}  // namespace
