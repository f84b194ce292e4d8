// The drag-and-drop bases, the height scene's slider and verdict, its wrong moves and the
// examination ending that every examination shares.

#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/DragDrop/DragObjectController.h"
#include "Game/Scripts/DragDrop/DropObjectController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPatient.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPositionDropController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/RulerController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/RulerItem.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Calls the drag handlers, the slider and the class-wide events by hand, then lets the fixture run
// simulated time, so a state can be checked both before and after its animation. The drag tests
// pair an item under a home object with a separate drop target; no test hands the item to the
// target, which has to learn of it from the drag in progress. The height tests wire patient,
// slider and ruler themselves and count the ruler's final event through a listener that lives only
// as long as the current world.
class DragTest : public FrameworkTest {
protected:
    // Each call points collider at the newest item's collider, so a test that makes two items can
    // check only the second one's through it.
    DragObjectController& Draggable(Engine::Vec3 at)
    {
        auto& object = GameObject::Create("Item", &home);
        object.SetLocalPosition(at);
        collider = &object.AddComponent<Engine::BoxCollider2D>();
        return object.AddComponent<DragObjectController>();
    }
    // Made at the root, outside home, so a changed parent proves that a drop took the item.
    DropObjectController& Target()
    {
        return GameObject::Create("Spot").AddComponent<MeasurementHeightPositionDropController>();
    }

    // Created with the fixture object, after FrameworkTest's constructor but before SetUp, so
    // creating objects has to work that early.
    GameObject& home = GameObject::Create("Home");
    Engine::BoxCollider2D* collider = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(DragTest, AReleaseBesideTheTargetSlidesHomeAndOnlyThenAllowsTheNextDrag)
{
    auto& item = Draggable({1, 2, 0});
    item.OnBeginDrag(pointer);
    EXPECT_EQ(DragObjectController::Instance(), &item);
    EXPECT_FALSE(collider->Enabled());
    // Plays the finger's part: 4 to the right and 3 down from (1, 2). No target receives a drop,
    // so the release has to bring the item back.
    item.gameObject().SetLocalPosition({5, -1, 0});
    item.OnEndDrag(pointer);
    EXPECT_EQ(DragObjectController::Instance(), nullptr);
    EXPECT_TRUE(collider->Enabled());
    // The dragged-object slot and the collider are released at once, while CanMove stays false
    // until the slide is over.
    EXPECT_FALSE(item.CanMove());

    // A grab while it slides is ignored, yet its release still sends it home.
    item.OnBeginDrag(pointer);
    EXPECT_FALSE(item.InMove());
    EXPECT_EQ(DragObjectController::Instance(), nullptr);
    item.OnEndDrag(pointer);
    // No time passes between the two releases, so the whole slide has to fit into this quarter
    // second.
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(item.gameObject().LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(item.gameObject().LocalPosition().y, 2);
    EXPECT_TRUE(item.CanMove());
    EXPECT_EQ(item.gameObject().Parent(), &home);
}

TEST_F(DragTest, ADropOnTheTargetTakesTheObjectAndADropWithoutADragDoesNothing)
{
    auto& item = Draggable({0, 0, 0});
    auto& spot = Target();
    spot.OnDrop(pointer);  // nothing is being dragged
    EXPECT_TRUE(spot.gameObject().Children().empty());

    item.OnBeginDrag(pointer);
    // The drop has to come before OnEndDrag, which clears Instance(); the other way round the
    // target would find no drag, as in the first call above.
    spot.OnDrop(pointer);
    item.OnEndDrag(pointer);
    EXPECT_EQ(item.gameObject().Parent(), &spot.gameObject());
    EXPECT_TRUE(item.CanMove());
    // Longer than the 0.25 s a slide home may take in the test above, so a slide started by
    // mistake would have shown itself.
    RunFor(0.3f);
    EXPECT_EQ(item.gameObject().Parent(), &spot.gameObject());
}

TEST_F(DragTest, LeavingMidDragLeavesNoDraggedObjectBehind)
{
    auto& item = Draggable({0, 0, 0});
    item.OnBeginDrag(pointer);
    item.gameObject().SetActive(false);
    EXPECT_EQ(DragObjectController::Instance(), nullptr);

    auto& other = Draggable({0, 0, 0});
    other.OnBeginDrag(pointer);
    // Destruction is the second way to leave a drag, after deactivation, and needs a fresh item
    // because the first is already inactive.
    Engine::Destroy(other.gameObject());
    EXPECT_EQ(DragObjectController::Instance(), nullptr);
    // Has no expectation of its own: it passes if the target copes with a drop right after the
    // dragged object was destroyed.
    Target().OnDrop(pointer);
}

class HeightTest : public FrameworkTest {
protected:
    MeasurementHeightPatient& Patient(int height)
    {
        auto& figure = GameObject::Create("Pers");
        auto& patient = figure.AddComponent<MeasurementHeightPatient>();
        patient.height = height;
        return patient;
    }
    RulerController& Ruler()
    {
        auto& object = GameObject::Create("HeightSlider");
        auto& slider = object.AddComponent<Engine::UI::Slider>();
        slider.minValue = 50;
        slider.maxValue = 110;
        slider.wholeNumbers = true;
        // Set before the listener is added below, so building the slider cannot reach ValueChange
        // and lock the ruler early.
        slider.value = 110;
        auto& ruler = object.AddComponent<RulerController>();
        ruler.sliderValueHeight = &slider;
        ruler.txtValueHeight = &GameObject::Create("Value", &object).AddComponent<Engine::UI::Text>();
        // The capture refers to the component, not to the local name, so it stays valid after this
        // function returns; slider and ruler share one object.
        slider.onValueChanged.AddListener([&ruler](float) { ruler.ValueChange(); });
        return ruler;
    }
    int finals = 0;
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Count();
    }
    // A fresh world within one test, for the next case of a table; the fixture's log sink stays.
    void Restart()
    {
        // References to the previous case's objects die here, which is why callers fetch patient,
        // ruler and slider again after each restart.
        Engine::World::Shutdown();
        Engine::SceneManager::CreateScene("Test");
        Count();
    }
    // Shutting the world down empties the class-wide events, so the counter listens anew.
    void Count()
    {
        finals = 0;
        RulerController::final.Add(nullptr, [this] { ++finals; });
    }
};

TEST_F(HeightTest, TheBarStopsOnEachPatientsHeightAndTheVerdictComesOnce)
{
    for (int height : {83, 86, 88, 92}) {
        Restart();
        auto& patient = Patient(height);
        auto& ruler = Ruler();
        auto& slider = *ruler.sliderValueHeight;
        // The values run 110, 107, 104 and so on down to 62. They land exactly on 92, 86 and 83,
        // but step over 88 from 89 to 86, so there the bar has to be put back up. The calls after
        // the stop must not move it either: at 92 ten more follow.
        for (float v = 110; v >= 60; v -= 3) slider.SetValue(v);
        EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(height)) << patient.height;
        EXPECT_FALSE(slider.interactable);
        EXPECT_EQ(ruler.txtValueHeight->text, std::to_string(height));
        // One more change after the lock; a second verdict would make finals 2.
        ruler.ValueChange();
        // No clips here: each line ends on the next frame, so the chain runs through at once.
        Frames(5);
        EXPECT_EQ(finals, 1) << height;
    }
}

TEST_F(HeightTest, ABarThatStartsBelowTheHeadLocksAtTheFirstChange)
{
    Patient(90);
    auto& ruler = Ruler();
    // Writing the field runs no listener, so the explicit ValueChange is the first change the
    // ruler sees. The bar then goes up from 70 to 90.
    ruler.sliderValueHeight->value = 70;
    ruler.ValueChange();
    EXPECT_FLOAT_EQ(ruler.sliderValueHeight->Value(), 90);
    EXPECT_TRUE(ruler.Locked());
}

TEST_F(HeightTest, EveryBandHasItsLineAndOnlyTheLowestThreeAreSad)
{
    struct Case {
        int height;
        const char* voice;
        bool joyful;
    };
    // The neighbours 77 and 78, 81 and 82, 89 and 90 pin the exact edges of bands, and the mood
    // turns between 81 and 82. 120 lies above the slider's maximum of 110, so the top band has to
    // be open upwards.
    const Case cases[] = {{70, "6wj-37", false}, {77, "6wj-37", false}, {78, "6wj-38", false},
                          {81, "6wj-39", false}, {82, "6wj-40", true},  {84, "6wj-41", true},
                          {89, "6wj-42", true},  {90, "6wj-43", true},  {120, "6wj-43", true}};
    for (const auto& c : cases) {
        auto verdict = RulerController::VerdictFor(c.height);
        EXPECT_EQ(verdict.voice, c.voice) << c.height;
        EXPECT_EQ(verdict.joyful, c.joyful) << c.height;
    }
}

TEST_F(HeightTest, ADoubleTapOnDoneConfirmsOnceAndLaterLooksAreIgnored)
{
    auto& wall = GameObject::Create("Ruler").AddComponent<Engine::SpriteRenderer>();
    auto& controller = GameObject::Create("Controller").AddComponent<MeasurementHeightController>();
    controller.mainRuler = &wall;
    auto& itemObject = GameObject::Create("Item0");
    auto& item = itemObject.AddComponent<RulerItem>();
    // An empty sprite is enough, because the check below compares pointers and not pictures.
    item.rulerSprite = std::make_shared<Engine::Sprite>();
    controller.rulers.emplace_back(&item);
    Frames(2);
    int confirmed = 0;
    MeasurementHeightController::skinSet.Add(nullptr, [&] { ++confirmed; });

    RulerItem::tapOn.Raise(&itemObject);
    EXPECT_EQ(wall.sprite, item.rulerSprite);
    ButtonDoneController::tapOn.Raise();
    // No frame runs between the two taps, so the first has to close the way within its own event.
    ButtonDoneController::tapOn.Raise();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(item.CanTap);

    // Cleared so that a late tap would be noticed; with the old sprite still in place, setting it
    // again would look like nothing happened.
    wall.sprite = nullptr;
    RulerItem::tapOn.Raise(&itemObject);
    EXPECT_EQ(wall.sprite, nullptr);
}

TEST_F(HeightTest, TheEndingRunsOnceAndSendsThePatientOffAsTheCardLeaves)
{
    auto& host = GameObject::Create("Controller").AddComponent<DragObjectController>();
    ExaminationEnding ending;
    int left = 0;
    EXPECT_TRUE(ending.Start(host, DiagnosticsTypes::HEIGHT, Scenes::MeasurementWeight, [&] { ++left; }));
    // The refused call brings its own callback, so left staying at 1 below also shows that this
    // callback was dropped.
    EXPECT_FALSE(ending.Start(host, DiagnosticsTypes::HEIGHT, Scenes::MeasurementWeight, [&] { ++left; }));
    RunFor(2.9f);
    EXPECT_EQ(left, 0);
    // The callback has to come between 2.9 s and 3.1 s after the start.
    RunFor(0.2f);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(ending.Started());
}

}  // namespace
