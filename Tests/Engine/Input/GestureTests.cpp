/*
 * Checks the gesture signals, which go to every listener rather than to the object under the
 * pointer. A listening component keeps a copy of each gesture it hears and logs its name with the
 * picked object, so that tests can compare both the order and the details.
 */
#include "Engine/Input/Gestures.h"

#include "InputFixture.h"

using namespace Engine;

// Hears every gesture and writes "gesture:picked" into the test's log.
class GestureLog : public Component {
    ENGINE_COMPONENT(GestureLog, Component)
public:
    std::string tag;
    // The callbacks read the tag only when a gesture arrives, so a test may set it after adding
    // the component.
    void OnEnable() override
    {
        ListenWhileEnabled(Gestures::touchStart, [this](const Gesture& g) { Note("touchStart", g); });
        ListenWhileEnabled(Gestures::dragStart, [this](const Gesture& g) { Note("dragStart", g); });
        ListenWhileEnabled(Gestures::drag, [this](const Gesture& g) { Note("drag", g); });
        ListenWhileEnabled(Gestures::dragEnd, [this](const Gesture& g) { Note("dragEnd", g); });
        ListenWhileEnabled(Gestures::touchUp, [this](const Gesture& g) { Note("touchUp", g); });
    }
    std::vector<Gesture> heard;

private:
    void Note(const char* what, const Gesture& g)
    {
        heard.push_back(g);
        // Nothing may lie under the pointer, so a null pick is written as "none".
        WorldTest::log.push_back(tag + what + ":" + (g.picked ? g.picked->Name() : "none"));
    }
};

TEST_F(InputTest, GesturesGoToEveryListenerWithTheTopmostColliderPicked)
{
    Box("Back", 100, 100, 100, 0);
    // The smaller z is nearer, so Front at -1 covers Back at 0.
    Box("Front", 100, 100, 100, -1);
    auto& first = GameObject::Create("First").AddComponent<GestureLog>();
    first.tag = "1.";
    GameObject::Create("Second").AddComponent<GestureLog>().tag = "2.";
    MouseDown(100, 100);
    Frame();
    MouseUp(100, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1.touchStart:Front", "2.touchStart:Front", "1.touchUp:Front",
                                             "2.touchUp:Front"}));
    ASSERT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(first.heard[0].fingerId, -1);
    EXPECT_EQ(first.heard[0].touchCount, 1);
    // The lifted pointer is already left out of the count when touchUp is heard.
    EXPECT_EQ(first.heard[1].touchCount, 0);
}

TEST_F(InputTest, ADragKeepsItsObjectAndTouchUpPicksAnew)
{
    auto& item = Box("Item", 100, 100);
    Box("Target", 400, 100);
    auto& listener = GameObject::Create("Listener").AddComponent<GestureLog>();
    Finger(SDL_FINGERDOWN, 5, 100, 100);
    Frame();
    // From here a pick at the pointer cannot find Item, so its name in the drag entries shows that
    // the gesture remembers it, while touchUp picks afresh and finds Target.
    item.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Finger(SDL_FINGERMOTION, 5, 250, 100);
    Frame();
    Frame();  // held still: no drag
    Finger(SDL_FINGERMOTION, 5, 400, 100);
    Frame();
    Finger(SDL_FINGERUP, 5, 400, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"touchStart:Item", "dragStart:Item", "drag:Item", "drag:Item",
                                             "dragEnd:Item", "touchUp:Target"}));
    // Index 2 is the first drag, after touchStart and dragStart: it moved from 100 to 250, hence
    // 150.
    const Gesture& drag = listener.heard[2];
    EXPECT_NEAR(drag.startPosition.x, 100, 0.01);
    EXPECT_NEAR(drag.deltaPosition.x, 150, 0.01);
    EXPECT_NEAR(drag.worldDelta.x, 150, 0.01);  // no camera: the world is the screen
}

TEST_F(InputTest, APressOnAnInterfaceElementPicksThatElement)
{
    Box("World", 100, 100);
    auto& button = GameObject::Create("Button");
    FakeInterface canvas(button, {0, 0, 200, 200});
    auto& listener = GameObject::Create("Listener").AddComponent<GestureLog>();
    MouseDown(100, 100);
    Frame();
    // Also makes sure that a gesture was heard before the first one is read.
    ASSERT_EQ(log, (std::vector<std::string>{"touchStart:Button"}));
    EXPECT_TRUE(listener.heard[0].isOverInterface);
}

TEST_F(InputTest, ListenersThatDisableThemselvesHearNoMore)
{
    Box("Item", 100, 100);
    auto& listener = GameObject::Create("Listener").AddComponent<GestureLog>();
    GameObject::Create("Closer").AddComponent<GestureLog>().tag = "x.";
    // Added after the component's own callbacks, so Listener still logs this touchStart before it
    // is disabled. Closer must hear the same touchStart even though a listener dropped out midway,
    // and only Closer hears the touchUp.
    Gestures::touchStart.Add(&listener, [&](const Gesture&) { listener.SetEnabled(false); });
    MouseDown(100, 100);
    Frame();
    MouseUp(100, 100);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"touchStart:Item", "x.touchStart:Item", "x.touchUp:Item"}));
}
