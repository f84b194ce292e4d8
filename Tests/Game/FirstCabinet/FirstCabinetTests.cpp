// The card scene's stack, the first cabinet's toys and its calm slider: the order in which the
// stack brings the patient's card up, toys that go back whatever the child does meanwhile, and an
// ending that runs once and leaves no mark for the next visit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/DuckButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"
#include "Game/Scripts/Examinations/FirstCabinet/MouseMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/ToyShelfButton.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_Card.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_CardHolder.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Sorting/LayerElement.h"

using namespace Game;
using Toy = FirstCabinetToysTypes;

namespace {
// Builds a gesture holding only a finger number, the object under the finger and a world point. A
// null `picked` means that the finger is on no object, and the point defaults to the origin, which
// is where the card tests tap the stack.
Engine::Gesture TouchOn(Engine::GameObject* picked, Engine::Vec2 world = {})
{
    Engine::Gesture g;
    g.fingerId = -1;
    g.picked = picked;
    g.worldPosition = world;
    return g;
}
}  // namespace

// Drives a real card holder through the global touch event and hears the outcome through the
// card's static events. The tests share `shown`, which Stack's listener fills and TapsUntilShown
// polls.
class CardStackTest : public FrameworkTest {
protected:
    // Cards back to front, named by letter; the patient's card is `target`.
    CabinetMap_CardHolder& Stack(const std::string& names, char target)
    {
        auto& holderObject = Engine::GameObject::Create("Cards");
        Engine::GameObject::Create("OtherPos", &holderObject);
        auto& holder = holderObject.AddComponent<CabinetMap_CardHolder>();
        std::vector<Engine::Ref<CabinetMap_Card>> cards;
        for (char c : names) {
            auto& o = Engine::GameObject::Create(std::string(1, c), &holderObject);
            o.SetTag(CabinetMap_Card::tag);
            o.AddComponent<Dravik::LayerElement>();
            // Taps at the origin fall on this 3 by 2 box, while the tap at (6, 4) in the second
            // test lies well outside it.
            o.AddComponent<Engine::BoxCollider2D>().size = {3, 2};
            auto& card = o.AddComponent<CabinetMap_Card>();
            card.isTarget = c == target;
            cards.emplace_back(&card);
        }
        // The event is static and outlives a stack, so a test that builds several stacks has to
        // remove this listener between them.
        CabinetMap_Card::OnActiveCardShown.Add(nullptr,
                                               [this](CabinetMap_Card* card) { shown = card->gameObject().Name(); });
        // The holder is enabled only once it has its cards. Callers read the order straight after
        // this without running a frame, so the laying out has to be complete when Stack returns.
        holder.SetCards(cards).isEnabled = true;
        return holder;
    }
    // Joins the card names in the holder's own order, so a whole layout compares as one string
    // such as "ABDC".
    static std::string Order(const CabinetMap_CardHolder& holder)
    {
        std::string out;
        for (auto& card : holder.Cards()) out += card->gameObject().Name();
        return out;
    }
    // Taps the stack the way a child does, a second apart, until the patient's card is up.
    int TapsUntilShown()
    {
        // No case needs more than three taps, so the limit of eight turns a card that never comes
        // up into -1 and a failed comparison instead of an endless loop. `shown` has to be empty
        // beforehand, or the first tap would be taken for the successful one.
        for (int taps = 1; taps <= 8; ++taps) {
            Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {0, 0}));
            RunFor(1.2f);
            if (!shown.empty()) return taps;
        }
        return -1;
    }
    // Name of the card last reported as shown; empty means none has come up yet.
    std::string shown;
};

// Reading a layout from the left, the card at index i comes up on tap i + 1. In "ABCD" with target
// D, D trades places with C to give "ABDC", so it stands at index 2 and needs three taps. Target B
// is already inside the row, stays at index 1 and needs two. With only two cards there is no inner
// place, and the expected layout puts the target first.
TEST_F(CardStackTest, ThePatientsCardIsKeptOffBothEndsAndComesUpOnItsTap)
{
    struct Case {
        std::string cards;
        char target;
        std::string laidOut;
        int taps;
    };
    for (const Case& c : {Case{"ABCD", 'D', "ABDC", 3}, Case{"ABCD", 'A', "CBAD", 3}, Case{"ABCD", 'B', "ABCD", 2},
                          Case{"AB", 'B', "BA", 1}}) {
        SCOPED_TRACE(c.cards + " target " + c.target);
        // The previous case left its card's name here, which would end TapsUntilShown after one
        // tap.
        shown.clear();
        auto& holder = Stack(c.cards, c.target);
        EXPECT_EQ(Order(holder), c.laidOut);
        EXPECT_EQ(TapsUntilShown(), c.taps);
        EXPECT_EQ(shown, std::string(1, c.target));
        EXPECT_FALSE(holder.isEnabled);
        // Frames are run between removing this stack and building the next, because both answer to
        // the same global touch event.
        Engine::Destroy(holder.gameObject());
        RunFor(0.1f);
        CabinetMap_Card::OnActiveCardShown.Remove(nullptr);
    }
}

// Times are counted from the first tap. The repeat at 0.2 seconds comes too soon, and the second
// finger and the tap beside the stack come at 0.7, when the half second is over, so only their
// finger number or position can be what rules them out. The tap at 1.3 seconds is the second valid
// one and lifts B, which stands at index 1.
TEST_F(CardStackTest, QuickSecondTapsSecondFingersAndTapsBesideTheStackChangeNothing)
{
    auto& holder = Stack("ABCD", 'B');
    int lifted = 0;
    CabinetMap_Card::TapOnCard.Add(nullptr, [&] { ++lifted; });
    Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {0, 0}));
    RunFor(0.2f);
    Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {0, 0}));  // within the half second
    auto second = TouchOn(nullptr, {0, 0});
    second.fingerId = 1;
    RunFor(0.5f);
    Engine::Gestures::touchStart.Raise(second);
    Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {6, 4}));  // beside the stack
    RunFor(0.6f);
    EXPECT_EQ(lifted, 1);
    EXPECT_EQ(holder.Counter(), 1);
    // Once the patient's card is rising, the stack is shut.
    Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {0, 0}));
    // Checked without running a frame, so the stack has to shut while it handles the tap, not when
    // the card has finished rising.
    EXPECT_FALSE(holder.isEnabled);
    RunFor(1.2f);
    Engine::Gestures::touchStart.Raise(TouchOn(nullptr, {0, 0}));
    // The tap just before this found the stack shut, so the count stays at the two valid taps.
    EXPECT_EQ(lifted, 2);
    EXPECT_EQ(shown, "B");
}

// Records which toys report being back and which report a touch, in order, so that tests can
// compare whole lists and catch a doubled report as well as a lost one.
class ToyTest : public FrameworkTest {
protected:
    template <class T>
    T& MakeToy(Toy type)
    {
        auto& o = Engine::GameObject::Create("Toy");
        // Zero is the size of a toy that is put away: Action grows it from here and BackAction has
        // to bring it back to exactly this.
        o.SetLocalScale({0, 0, 1});
        auto& toy = o.AddComponent<T>();
        toy.type = type;
        // The events are shared by all toys, so a second pair of listeners would record each
        // report twice and break the comparisons with one-element lists.
        if (!listening) {
            AItemFirstCabinetController::itemBack.Add(nullptr, [this](Toy t) { back.push_back(t); });
            AItemFirstCabinetController::tapOn.Add(nullptr, [this](Toy t) { touched.push_back(t); });
            listening = true;
        }
        return toy;
    }
    std::vector<Toy> back, touched;
    bool listening = false;
};

TEST_F(ToyTest, AToyGoingBackIgnoresTouchesAndLooksSoItsShelfButtonAlwaysReturns)
{
    // Plays one toy's whole trip: out for 0.3 seconds, sent back, then disturbed 0.05 seconds into
    // the return by a touch and by `newLook`, which raises the event that changes that toy's look.
    // The return must still end in one report, zero size and an inactive toy.
    auto run = [this](AItemFirstCabinetController& toy, auto newLook) {
        back.clear();
        toy.Action();
        RunFor(0.3f);
        // A fatal assertion leaves only this lambda, not the test, and it compiles here because
        // the lambda returns nothing.
        ASSERT_GT(toy.gameObject().LocalScale().x, 0.5f);
        toy.BackAction();
        RunFor(0.05f);
        toy.On_TouchStart(TouchOn(&toy.gameObject()));
        newLook();
        RunFor(0.3f);
        EXPECT_EQ(back, std::vector<Toy>{toy.type});
        EXPECT_FLOAT_EQ(toy.gameObject().LocalScale().x, 0);
        EXPECT_FALSE(toy.IsActivated());
    };
    auto& duck = MakeToy<MouseMovable>(Toy::MOUSE);
    run(duck, [] { DuckButtonController::tapOn.Raise(nullptr); });
    auto& beanbag = MakeToy<BeanbagMovable>(Toy::BEANBAG);
    run(beanbag, [] { BeanbagButtonController::tapOn.Raise(nullptr); });
    auto& organ = MakeToy<SharmankaMovable>(Toy::SHARMANKA);
    run(organ, [] { SharmankaButtonController::tapOn.Raise(2); });
    // The list is not cleared between the toys, so this covers the touches made during all three
    // returns.
    EXPECT_TRUE(touched.empty());
}

TEST_F(ToyTest, OnlyAnActivatedToyCountsATouchAndTheLollipopNeverComesBack)
{
    auto& duck = MakeToy<MouseMovable>(Toy::MOUSE);
    // Neither of these touches may count: the toy has not been activated yet, and the next one is
    // not on it at all.
    duck.On_TouchStart(TouchOn(&duck.gameObject()));
    duck.On_TouchStart(TouchOn(nullptr));
    EXPECT_TRUE(touched.empty());
    duck.Action();
    duck.On_TouchStart(TouchOn(&duck.gameObject()));
    EXPECT_EQ(touched, std::vector<Toy>{Toy::MOUSE});

    // The lollipop is never handed this object, so it has to find the place by its name; the
    // object is therefore made first.
    Engine::GameObject::Create("toysPos").SetPosition({2, 1, 0});
    auto& lollipop = MakeToy<CandieMovable>(Toy::CANDIE);
    int arrived = 0;
    CandieMovable::onCharacter.Add(nullptr, [&] { ++arrived; });
    lollipop.Action();
    RunFor(1.4f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(lollipop.gameObject().Position().x, 2);
    // Unlike the other toys, this one ignores BackAction once it has arrived: it reports nothing
    // and stays activated.
    lollipop.BackAction();
    RunFor(0.3f);
    EXPECT_TRUE(back.empty());
    EXPECT_TRUE(lollipop.IsActivated());
}

// The two taps are 0.2 seconds apart, and the toy may be handed out only once. The picture then
// stays hidden until the toy of the button's own type is reported back; the beanbag's report must
// not bring it out.
TEST_F(ToyTest, AShelfButtonHandsItsToyOutOnceAndReturnsWhenTheToyIsBack)
{
    auto& o = Engine::GameObject::Create("ShelfDuck");
    auto& picture = Engine::GameObject::Create("Picture", &o);
    auto& button = o.AddComponent<ToyMouse>();
    button.type = Toy::MOUSE;
    button.picture = &picture;
    std::vector<Toy> handedOut;
    AbuttonFirstCabinetController::tapOnInventarPanelItem.Add(nullptr, [&](Toy t) { handedOut.push_back(t); });
    button.OnTap();
    RunFor(0.2f);
    button.OnTap();
    RunFor(0.5f);
    EXPECT_EQ(handedOut, std::vector<Toy>{Toy::MOUSE});
    EXPECT_FALSE(picture.ActiveSelf());
    AItemFirstCabinetController::itemBack.Raise(Toy::BEANBAG);
    EXPECT_FALSE(picture.ActiveSelf());
    AItemFirstCabinetController::itemBack.Raise(Toy::MOUSE);
    // The picture's return takes time, so the button is checked only after it can be tapped again.
    RunFor(0.6f);
    EXPECT_TRUE(picture.ActiveSelf());
    EXPECT_TRUE(button.canTap);
}

// Runs the cabinet controller with a slider and a progress object but no real toys. Each test sets
// `passed` if it needs it, calls Cabinet() and then raises the events the controller listens to.
class CalmTest : public FrameworkTest {
protected:
    FirstCabinetController& Cabinet()
    {
        auto& progress = Engine::GameObject::Create("FirstCabinetProgress").AddComponent<FirstCabinetProgress>();
        // Copied once, so a test has to set `passed` before it calls Cabinet().
        progress.Passed = passed;
        auto& sliderObject = Engine::GameObject::Create("Calm");
        sliderObject.AddComponent<Engine::UI::RectTransform>();
        slider = &sliderObject.AddComponent<Engine::UI::Slider>();
        auto& cabinet = Engine::GameObject::Create("Controller").AddComponent<FirstCabinetController>();
        cabinet.charactersHolder = &Engine::GameObject::Create("Characters");
        cabinet.filledEmotionsIndicator = slider;
        // Added before the first frame, because a cabinet whose progress is already marked as
        // passed finishes during that frame.
        FirstCabinetController::finish.Add(nullptr, [this] { ++finishes; });
        Frames(1);
        return cabinet;
    }
    void Touch(int times)
    {
        // Raises the toys' shared event directly; each one adds about a hundredth to the slider.
        for (int i = 0; i < times; ++i) AItemFirstCabinetController::tapOn.Raise(Toy::MOUSE);
    }
    Engine::Ref<Engine::UI::Slider> slider;
    int finishes = 0;
    bool passed = false;
};

TEST_F(CalmTest, AHundredAndOneTouchesFillTheSlider)
{
    auto& cabinet = Cabinet();
    Touch(100);
    // A hundred additions of 0.01 in single precision add up to slightly less than 1, which is why
    // it takes one more touch to fill the slider.
    EXPECT_LT(slider->Value(), 1);
    EXPECT_GT(slider->Value(), 0.999f);
    EXPECT_FALSE(cabinet.Finishing());
    Touch(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(finishes, 1);
    Touch(5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CalmTest, TheLollipopsQuarterLandsAtOnceOnATouchAndTheEndingRunsOnce)
{
    struct Case {
        int before;
        int finishesAfterTouch;
    };
    // After 75 touches the quarter ends just under full and the touch fills it; after 80 the
    // quarter fills it by itself, and the touch that completed it must not finish a second time.
    for (const Case& c : {Case{75, 1}, Case{80, 1}}) {
        SCOPED_TRACE(c.before);
        // The same fixture serves both cases, so the count of the first must not carry over.
        finishes = 0;
        auto& cabinet = Cabinet();
        Touch(c.before);
        ButtonDoneController::tapOn.Raise();
        RunFor(0.5f);
        // Half a second after the button the quarter is still on its way. For 75 touches the bound
        // is 0.75 + 0.25 = 1.0, and the slider has to be below it.
        EXPECT_LT(slider->Value(), c.before * 0.01f + 0.25f);
        // This touch brings in the rest of the quarter at once. From 80 touches that makes 0.80 +
        // 0.25, already past full, so the quarter and the touch could both ask for the ending.
        Touch(1);
        EXPECT_EQ(finishes, c.finishesAfterTouch);
        EXPECT_TRUE(cabinet.Finishing());
        Engine::World::Shutdown();
        Engine::SceneManager::CreateScene("Test");
    }
}

TEST_F(CalmTest, ASideGamesMarkEndsWithTheFirstCabinetEvenWhenItIsLeftEarly)
{
    passed = true;
    auto& cabinet = Cabinet();
    EXPECT_TRUE(cabinet.Finishing());
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    // The mark has to survive the ending itself, so that the check after the destruction shows
    // that leaving is what clears it.
    ASSERT_TRUE(FirstCabinetProgress::Instance()->Passed);
    Engine::Destroy(cabinet.gameObject());
    Frames(1);
    EXPECT_FALSE(FirstCabinetProgress::Instance()->Passed);
}
