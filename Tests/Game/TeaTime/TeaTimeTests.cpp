// The tea party: orders come as two berries and then two herbs, each picture once, and the party
// goes on to the kettle whatever the scene holds; drops after the last order change nothing; an
// ingredient comes out of its panel only with a sideways move, and the teapot takes only the one
// ordered.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "../../Engine/Input/MouseEvents.h"
#include "../../Framework/FrameworkFixture.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/Random.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Activities/TeaTime/Kettle.h"
#include "Game/Scripts/Activities/TeaTime/Sugar.h"
#include "Game/Scripts/Activities/TeaTime/TeaBox.h"
#include "Game/Scripts/Activities/TeaTime/TeaItemUIController.h"
#include "Game/Scripts/Activities/TeaTime/TeaItemUIDragHandler.h"
#include "Game/Scripts/Activities/TeaTime/TeaPotController.h"
#include "Game/Scripts/Activities/TeaTime/TeaPotDropHandler.h"
#include "Game/Scripts/Activities/TeaTime/TeaTimeSceneController.h"
#include "Game/Scripts/Activities/TeaTime/WantedTea.h"
#include "Game/Scripts/DragDrop/InScroll/DragHandlerController.h"

using namespace Game;

namespace {
// Berry pictures have indexes below this and herb pictures start at it, so a test can tell the
// kind from the index alone.
constexpr int herbBase = 4;
}

// Sets up a teapot that takes or refuses items through `potDrop` and notes in `drops` what the pot
// announces. A test that needs the scene calls Party and then box->PickTea() before it reads an
// order. IngredientDragTest uses the teapot without a party and sets the wanted index itself.
class TeaTimeTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        MainCamera();
        auto& potObject = Engine::GameObject::Create("Teapot");
        potObject.SetPosition({-2, 0, 0});
        potObject.AddComponent<Engine::BoxCollider2D>().size = {2, 2};
        pot = &potObject.AddComponent<TeaPotController>();
        potDrop = &potObject.AddComponent<TeaPotDropHandler>();
        potDrop->teaPotController = pot;
        TeaPotController::onItemDrop.Add(nullptr,
                                         [this](TeaItemUIController* item) { drops.push_back(item->Index()); });
    }
    void TearDown() override
    {
        // Pointer events go into input state that is not tied to a fixture, so a button or finger
        // left down would carry over into the next test.
        Engine::Input::Reset();
        FrameworkTest::TearDown();
    }

    // A scene controller with `berries` and `herbs` pictures and one panel item for each.
    TeaTimeSceneController& Party(int berries, int herbs)
    {
        auto& kettleObject = Engine::GameObject::Create("Kettle");
        kettle = &kettleObject.AddComponent<Kettle>();
        auto& sugarObject = Engine::GameObject::Create("Sugar");
        sugar = &sugarObject.AddComponent<Sugar>();
        auto& boxObject = Engine::GameObject::Create("TeaBox");
        box = &boxObject.AddComponent<TeaBox>();
        auto& controllerObject = Engine::GameObject::Create("Controller");
        auto& party = controllerObject.AddComponent<TeaTimeSceneController>();
        // The parts are wired by hand before the frame at the end, so that the controller's first
        // step finds them all and the full picture lists.
        party._kettle = kettle;
        party._teaBox = box;
        party._sugar = sugar;
        party._teapot = pot;
        for (int i = 0; i < berries + herbs; ++i) {
            // Herbs start at herbBase however few berries there are: in Party(1, 4), i = 1 gives 4
            // + 1 - 1 = 4.
            int index = i < berries ? i : herbBase + i - berries;
            auto& picture = Engine::GameObject::Create("Wanted").AddComponent<WantedTea>();
            picture.index = index;
            (i < berries ? party._wantedBerryTea : party._wantedHerbTea).emplace_back(&picture);
            auto& item = Engine::GameObject::Create("Item").AddComponent<TeaItemUIController>();
            item.index = index;
            // The list grows with each call and ItemFor returns the first match, so a test that
            // builds a second party must empty it first or it would drop the earlier party's
            // items.
            items.push_back(&item);
        }
        Frames(1);
        return party;
    }
    TeaItemUIController* ItemFor(int index)
    {
        for (auto* item : items)
            if (item->index == index) return item;
        return nullptr;
    }
    // Drops the ingredient the cloud asks for; its index, or -1 when nothing is ordered.
    int DropOrdered(TeaTimeSceneController& party)
    {
        auto* wanted = party.TargetTea();
        if (!wanted) return -1;
        // The index is read before the drop, because an accepted drop moves the party on to
        // another order. Party makes an item for each picture, so ItemFor finds one for whatever
        // is ordered.
        int index = wanted->GetIndex();
        EXPECT_TRUE(potDrop->OnDrop(*ItemFor(index)));
        Frames(1);
        return index;
    }

    TeaPotController* pot = nullptr;
    TeaPotDropHandler* potDrop = nullptr;
    Kettle* kettle = nullptr;
    Sugar* sugar = nullptr;
    TeaBox* box = nullptr;
    std::vector<TeaItemUIController*> items;
    std::vector<int> drops;
};

TEST_F(TeaTimeTest, OrdersComeAsTwoBerriesThenTwoHerbsEachPictureOnceThenTheKettle)
{
    for (int seed : {1, 2, 3, 7}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        // `drops` is compared as a whole below, so the last round's entries have to go, among them
        // the one its final PostDropEvent added.
        drops.clear();
        items.clear();
        auto& party = Party(4, 4);
        box->PickTea();
        std::vector<int> order;
        order.reserve(4);
        for (int i = 0; i < 4; ++i) order.push_back(DropOrdered(party));
        ASSERT_EQ(order.size(), 4u);
        // With four pictures of each kind the first two indexes lie in 0 to 3 and the last two in
        // 4 to 7, for example 2, 0, 7, 5.
        EXPECT_LT(order[0], herbBase);
        EXPECT_LT(order[1], herbBase);
        EXPECT_GE(order[2], herbBase);
        EXPECT_GE(order[3], herbBase);
        EXPECT_NE(order[0], order[1]);
        EXPECT_NE(order[2], order[3]);
        // `order` holds what was asked for and `drops` what the pot announced, so equality also
        // shows that one accepted drop raises one event.
        EXPECT_EQ(drops, order);
        EXPECT_EQ(party.TeaCounter(), 4);
        EXPECT_TRUE(kettle->CanInteract());
        EXPECT_TRUE(kettle->CanBoil());
        // After the last order the pot takes nothing, and a drop raised anyway counts nothing.
        for (auto* item : items) EXPECT_FALSE(potDrop->OnDrop(*item));
        // PostDropEvent goes past the check in OnDrop, so here the counter itself has to hold at
        // 4.
        pot->PostDropEvent(items[0]);
        Frames(1);
        EXPECT_EQ(party.TeaCounter(), 4);
        // The teapot serves all the rounds, so this round's controller is destroyed and a frame
        // run before the next party is built; otherwise two controllers would share one pot.
        Engine::Destroy(party.gameObject());
        Engine::Destroy(kettle->gameObject());
        Engine::Destroy(box->gameObject());
        Frames(1);
    }
}

TEST_F(TeaTimeTest, TooFewPicturesMoveOnToTheKettleInsteadOfDrawingForEver)
{
    // One berry fills the first order and leaves none for the second, although four herbs are
    // still unused.
    auto& party = Party(1, 4);
    box->PickTea();
    DropOrdered(party);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "no wanted tea is left"));
    // The counter stands at its final value after a single drop: the herbs are skipped too, and
    // the kettle is ready with no order left open.
    EXPECT_EQ(party.TeaCounter(), party.teaToLevelCompletion);
    EXPECT_TRUE(kettle->CanBoil());
    EXPECT_EQ(party.TargetTea(), nullptr);
}

TEST_F(TeaTimeTest, TheTeapotTakesOnlyTheOrderedIngredient)
{
    auto& party = Party(4, 4);
    box->PickTea();
    // No seed is set here, so the test asks which index was drawn instead of assuming one.
    int ordered = party.TargetTea()->GetIndex();
    for (auto* item : items)
        if (item->index != ordered) { EXPECT_FALSE(potDrop->OnDrop(*item)); }
    // Seven of the eight items were refused. A refusal raises no event, leaves the counter at 0
    // and keeps the order open for the right item.
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(party.TeaCounter(), 0);
    EXPECT_TRUE(potDrop->OnDrop(*ItemFor(ordered)));
    EXPECT_EQ(drops, std::vector<int>{ordered});
}

TEST_F(TeaTimeTest, EachThingTakesPressesOnlyWhileItIsItsTurn)
{
    // The turns are moved on by raising the finishing events by hand, so no pouring has to be
    // played out.
    Party(4, 4);
    EXPECT_TRUE(box->CanInteract());
    box->PickTea();
    EXPECT_FALSE(box->CanInteract());
    // The kettle has poured: the teapot's turn, and a press on the kettle no longer counts, so it
    // cannot stop the teapot's hint.
    Kettle::finishWater.Raise();
    EXPECT_FALSE(kettle->CanInteract());
    EXPECT_TRUE(pot->CanInteract());
    EXPECT_TRUE(pot->HasWater());
    int chosen = 0;
    // `chosen` counts the two presses below: the kettle's, out of turn, leaves it at 0, and the
    // sugar's makes it 1 and uses up the sugar's turn.
    ObjectInteraction::onItemChosen.Add(nullptr, [&](ObjectInteraction*) { ++chosen; });
    kettle->OnPress();
    EXPECT_EQ(chosen, 0);
    // The pot has poured: the sugar's turn.
    TeaPotController::fillFinished.Raise();
    EXPECT_FALSE(pot->CanInteract());
    EXPECT_TRUE(sugar->CanInteract());
    sugar->OnPress();
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(sugar->CanInteract());
}

// The ingredient's drag by the real pointer: a panel on a canvas at the right, the teapot's box
// at (-2, 0) in the world, which is screen point (507, 360).
class IngredientDragTest : public TeaTimeTest {
protected:
    void SetUp() override
    {
        TeaTimeTest::SetUp();
        auto& canvasObject = Engine::GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<Engine::UI::Canvas>();
        auto& panel = Engine::GameObject::Create("Panel", &canvasObject);
        auto& panelRect = panel.AddComponent<Engine::UI::RectTransform>();
        // Anchored to the middle of the right edge and moved in by 65, half its width, the panel
        // spans x 1150 to 1280 and is centred on (1215, 360), where the sideways drags start.
        panelRect.anchorMin = panelRect.anchorMax = {1, 0.5f};
        panelRect.sizeDelta = {130, 460};
        panelRect.anchoredPosition = {-65, 0};
        slot = &Engine::GameObject::Create("Slot", &panel);
        slot->AddComponent<Engine::UI::RectTransform>().sizeDelta = {100, 100};
        feed = &slot->AddComponent<DragHandlerController>();
        icon = &Engine::GameObject::Create("Icon", slot);
        icon->AddComponent<Engine::UI::RectTransform>().sizeDelta = {84, 84};
        icon->AddComponent<Engine::UI::Image>();
        icon->AddComponent<Engine::UI::CanvasGroup>();
        item = &icon->AddComponent<TeaItemUIController>();
        item->index = 2;
        drag = &icon->AddComponent<TeaItemUIDragHandler>();
        drag->canvas = canvas;
        drag->holdTime = 0.1f;
        feed->draggedItem = drag;
        Frames(2);
        // No scene controller gives orders in this fixture, so the wanted index is set by hand to
        // match item->index.
        pot->SetTeaItemIndex(2);
    }
    static void Mouse(Uint32 type, float x, float y) { TestInput::Mouse(type, x, y); }
    // Each world step gets an input frame of its own. Events are handed in beforehand, so one move
    // followed by InputFrames(1) is one step of a drag.
    static void InputFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Engine::Input::BeginFrame();
            Frames(1);
        }
    }
    // Presses on the item (as the pointer's entering would have it), moves in steps to the point
    // and lets go; `onItemParent` tells whether the item was still in its panel half way.
    void PressMoveRelease(Engine::Vec2 from, Engine::Vec2 to, bool& liftedOut)
    {
        feed->OnSucceededClick();
        Mouse(SDL_MOUSEMOTION, from.x, from.y);
        Mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
        InputFrames(1);
        // Becomes true at the first step that finds the icon outside its slot and stays so,
        // because the item is home again after the release and a check at the end would miss it.
        liftedOut = false;
        for (int i = 1; i <= 10; ++i) {
            // From x 1215 to 507 a step covers 70.8 pixels: the first move goes to 1144.2 and the
            // tenth lands on the target.
            auto at = from + (to - from) * (static_cast<float>(i) / 10);
            Mouse(SDL_MOUSEMOTION, at.x, at.y);
            InputFrames(1);
            if (icon->Parent() != slot) {
                liftedOut = true;
                // On the canvas the item is where the pointer is (screen y runs down, canvas y up).
                icon->GetComponent<Engine::UI::RectTransform>()->ApplyChain();
                EXPECT_NEAR(icon->Position().x, at.x, 1);
                EXPECT_NEAR(icon->Position().y, 720 - at.y, 1);
            }
        }
        Mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
        InputFrames(2);
    }

    Engine::UI::Canvas* canvas = nullptr;
    Engine::GameObject* slot = nullptr;
    Engine::GameObject* icon = nullptr;
    DragHandlerController* feed = nullptr;
    TeaItemUIController* item = nullptr;
    TeaItemUIDragHandler* drag = nullptr;
};

TEST_F(IngredientDragTest, ASidewaysDragOntoTheTeapotDropsTheOrderedIngredientAndTheItemGoesHome)
{
    struct Case {
        const char* what = nullptr;
        Engine::Vec2 from, to;
        int ordered = 0;
        bool lifted = false;
        bool dropped = false;
    };
    // Two world units are 133 pixels here, so the pot's box covers about x 440 to 574 and y 293 to
    // 427, and (700, 150) is outside it. Lifting and dropping are judged apart: the straight-down
    // drag never leaves the slot yet counts when released over the pot, while item 2 is lifted but
    // refused when 5 is ordered.
    for (const Case& c : {Case{"sideways onto the pot", {1215, 360}, {507, 360}, 2, true, true},
                          Case{"sideways onto the pot, another ordered", {1215, 360}, {507, 360}, 5, true, false},
                          Case{"sideways, let go beside the pot", {1215, 360}, {700, 150}, 2, true, false},
                          Case{"straight down onto the pot", {507, 100}, {507, 360}, 2, false, true},
                          Case{"a press and release in place", {1215, 360}, {1215, 360}, 2, false, false}}) {
        SCOPED_TRACE(c.what);
        drops.clear();
        pot->SetTeaItemIndex(c.ordered);
        bool lifted = false;
        PressMoveRelease(c.from, c.to, lifted);
        EXPECT_EQ(lifted, c.lifted);
        EXPECT_EQ(drops.size(), c.dropped ? 1u : 0u);
        // One icon serves all the cases, so its return to the slot is also what gives the next
        // case the same start.
        EXPECT_EQ(icon->Parent(), slot);
        icon->GetComponent<Engine::UI::RectTransform>()->ApplyChain();
        EXPECT_NEAR(icon->Position().x, slot->Position().x, 0.5f);
        EXPECT_NEAR(icon->Position().y, slot->Position().y, 0.5f);
        EXPECT_EQ(DragHandler::ItemBeingDragged(), nullptr);
    }
}

TEST_F(IngredientDragTest, WithTwoFingersDownNothingIsDraggedOrDropped)
{
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, so pixels are divided by its
        // size: 1215 becomes about 0.949.
        e.tfinger.x = x / 1280;
        e.tfinger.y = y / 720;
        Engine::Input::HandleEvent(e);
    };
    feed->OnSucceededClick();
    finger(SDL_FINGERDOWN, 1, 1215, 360);
    finger(SDL_FINGERDOWN, 2, 1100, 500);
    InputFrames(1);
    bool lifted = false;
    for (int i = 1; i <= 10; ++i) {
        // Ten steps take this finger from 1215 to 507, the path that lifts and drops the item with
        // the mouse; the second finger resting at (1100, 500) is what the test adds.
        finger(SDL_FINGERMOTION, 1, 1215 - 70.8f * i, 360);
        InputFrames(1);
        lifted = lifted || icon->Parent() != slot;
    }
    finger(SDL_FINGERUP, 1, 507, 360);
    finger(SDL_FINGERUP, 2, 1100, 500);
    InputFrames(2);
    EXPECT_FALSE(lifted);
    EXPECT_TRUE(drops.empty());
}
