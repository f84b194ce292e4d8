/*
 * Drives the event system with synthetic mouse and finger input and compares the exact order of
 * the handler calls. Input is queued first and takes effect when a frame runs; the components
 * under the pointer then write "object:event" entries into a shared log. The cases cover which
 * object is picked, when a press becomes a click or a drag, and how touch differs from the mouse.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Physics2DRaycaster.h"
#include "InputFixture.h"

using namespace Engine;

// Adds a raycaster to the input fixture, so that colliders can be picked by the pointer.
class EventSystemTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        GameObject::Create("Camera").AddComponent<Physics2DRaycaster>();
    }
    void TearDown() override
    {
        // The provider is static, and one test installs a lambda that refers to its own locals;
        // clearing it keeps it from being called after they are gone.
        Physics2DRaycaster::SetSortKeyProvider(nullptr);
        InputTest::TearDown();
    }
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostColliderBySortingThenDepth)
{
    auto& back = Box("Back", 100, 100, 100, 0);
    auto& figure = GameObject::Create("Figure");
    auto& front = Box("Front", 100, 100, 100, 5, &figure);  // farther from the eye, but drawn on top
    back.AddComponent<PointerLog>();
    front.AddComponent<PointerLog>();
    back.AddComponent<SpriteRenderer>().sortingOrder = 2;
    auto& picture = figure.AddComponent<SpriteRenderer>();  // the renderer above the collider counts
    picture.sortingOrder = 3;
    // The log is cleared but the pointer's hover is not, so a later click opens with an Exit from
    // the object of the click before.
    auto click = [] {
        log.clear();
        MouseDown(100, 100);
        MouseUp(100, 100);
        Frame();
        Frame();
    };
    click();
    EXPECT_EQ(log, (std::vector<std::string>{"Front:Enter", "Front:Down", "Front:Up", "Front:Click"}));

    // With equal sorting the nearer z wins.
    picture.sortingOrder = 2;
    // Both orders are now 2, so Back at z 0 beats Front at z 5.
    click();
    EXPECT_EQ(log, (std::vector<std::string>{"Front:Exit", "Back:Enter", "Back:Down", "Back:Up", "Back:Click"}));

    // A provider installed by the graphics area overrides what the renderers say.
    Physics2DRaycaster::SetSortKeyProvider([&](GameObject& o) { return std::pair{0, &o == &front ? 1 : 0}; });
    // The provider gives Front {0, 1} and the others {0, 0}: the first numbers tie and the second
    // decides, despite Front's greater depth.
    click();
    EXPECT_EQ(log, (std::vector<std::string>{"Back:Exit", "Front:Enter", "Front:Down", "Front:Up", "Front:Click"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverWhatWasPressed)
{
    Box("A", 100, 100).AddComponent<PointerLog>();
    Box("B", 400, 100).AddComponent<PointerLog>();
    MouseDown(100, 100);
    Frame();
    // The move and the release fall in one frame. The Up still goes to A, which took the press,
    // and neither box gets a Click.
    MouseMove(400, 100);
    MouseUp(400, 100);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatHandlesThem)
{
    auto& parent = GameObject::Create("Parent");
    parent.AddComponent<PointerLog>();
    // The child has the collider but no handler, so the hit lands on it and the events go to its
    // parent.
    Box("Child", 100, 100, 100, 0, &parent);
    MouseDown(100, 100);
    MouseUp(100, 100);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:Enter", "Parent:Down", "Parent:Up", "Parent:Click"}));
}

TEST_F(EventSystemTest, OneDragPerFrameInWhichThePointerMovedAndDropBeforeEndDrag)
{
    Box("Item", 100, 100).AddComponent<PointerLog>();
    Box("Target", 500, 100).AddComponent<PointerLog>();
    MouseDown(100, 100);
    Frame();
    // Several motions in one frame make one drag; a frame without motion makes none.
    MouseMove(120, 100);
    // These motions, 100 to 160 in all, must add up to a single Item:Drag.
    MouseMove(140, 100);
    MouseMove(160, 100);
    Frame();
    Frame();
    MouseMove(500, 100);
    Frame();
    MouseUp(500, 100);
    Frame();
    // Enter and exit follow the pointer before the drag of the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Enter", "Item:Down", "Item:Exit", "Item:BeginDrag", "Item:Drag",
                                             "Target:Enter", "Item:Drag", "Item:Up", "Target:Drop", "Item:EndDrag"}));
}

TEST_F(EventSystemTest, SmallMovesAreNotADrag)
{
    Box("Item", 100, 100).AddComponent<PointerLog>();
    MouseDown(100, 100);
    Frame();
    // About 3.2 pixels from the press: too little to begin a drag, so the click survives.
    MouseMove(103, 101);
    Frame();
    MouseUp(103, 101);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Enter", "Item:Down", "Item:Up", "Item:Click"}));
}

TEST_F(EventSystemTest, OnTouchEnterComesBeforeThePressAndExitAfterTheRelease)
{
    Box("Item", 100, 100).AddComponent<PointerLog>();
    // A finger does not hover before it lands or after it lifts, so Enter comes with the press and
    // Exit with the release; a mouse left over the box logs no Exit.
    Finger(SDL_FINGERDOWN, 3, 100, 100);
    Frame();
    Finger(SDL_FINGERUP, 3, 100, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Enter", "Item:Down", "Item:Up", "Item:Click", "Item:Exit"}));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer)
{
    Box("A", 100, 100).AddComponent<PointerLog>();
    Box("B", 400, 100).AddComponent<PointerLog>();
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Finger(SDL_FINGERDOWN, 2, 400, 100);
    Frame();
    // The second finger lifts first, which must not release or click A, still held by the first.
    Finger(SDL_FINGERUP, 2, 400, 100);
    Frame();
    Finger(SDL_FINGERUP, 1, 100, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Enter", "A:Down", "B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit",
                                             "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(EventSystemTest, AnInterfaceElementHidesTheColliderBelow)
{
    Box("World", 100, 100).AddComponent<PointerLog>();
    auto& button = GameObject::Create("Button");
    button.AddComponent<PointerLog>();
    FakeInterface canvas(button, {50, 50, 100, 100});
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Frame();
    // Asked while the finger is still down.
    EXPECT_TRUE(EventSystem::IsPointerOverInterface(0));
    Finger(SDL_FINGERUP, 1, 100, 100);
    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Button:Enter", "Button:Down", "Button:Up", "Button:Click", "Button:Exit"}));
}

// Switches its own collider off when a drag begins, and moves its object under the pointer.
class SelfHidingDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(SelfHidingDrag, Component)
public:
    // With its collider off, the item no longer blocks the pick, so the pointer can find what lies
    // beneath it.
    void OnBeginDrag(PointerEventData&) override { gameObject().GetComponent<BoxCollider2D>()->SetEnabled(false); }
    void OnDrag(PointerEventData& e) override { gameObject().SetPosition(e.worldPosition); }
    void OnEndDrag(PointerEventData&) override
    {
        // Drop comes before EndDrag, so switching the collider on here cannot hide the drop
        // target.
        gameObject().GetComponent<BoxCollider2D>()->SetEnabled(true);
        WorldTest::log.emplace_back("EndDrag");
    }
};

// Takes whatever is being dragged as its child when something is dropped on it.
class Adopter : public Component, public IDropHandler {
    ENGINE_COMPONENT(Adopter, Component)
public:
    Ref<GameObject> dragged;
    void OnDrop(PointerEventData& e) override
    {
        // This changes the dragged object's parent before its own OnEndDrag runs; the drag must
        // still end on that object.
        e.pointerDrag->SetParent(&gameObject());
        WorldTest::log.emplace_back("Drop");
    }
};

TEST_F(EventSystemTest, ADraggedObjectThatHidesItsColliderIsDroppedOnWhatLiesBelow)
{
    auto& item = Box("Item", 100, 100);
    item.AddComponent<SelfHidingDrag>();
    // At z 10 the target is farther than the item at z 0, which would be picked first if its
    // collider stayed on.
    auto& target = Box("Target", 500, 100, 200, 10);
    target.AddComponent<Adopter>();
    MouseDown(100, 100);
    Frame();
    // Eight frames, from 150 to 500 in steps of 50, with the item following the pointer in each
    // drag.
    for (float x = 150; x <= 500; x += 50) {
        MouseMove(x, 100);
        Frame();
    }
    MouseUp(500, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Drop", "EndDrag"}));
    EXPECT_EQ(item.Parent(), &target);
    EXPECT_TRUE(item.GetComponent<BoxCollider2D>()->Enabled());
}
