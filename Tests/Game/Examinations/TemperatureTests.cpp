// The temperature scene's pieces: the kind buttons' first tap, the skins, the readings, the
// layers of an item put away, a drag released beside the patient (and the hand it brings back),
// and what the patient takes.

#include <gtest/gtest.h>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/AButtonTermometrController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/ATermometrButtonController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/DigitalReadout.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/DragableTermometrObject.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureCharacter.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MovableTermometrs.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Checks a temperature scene that is put together by hand, with no scene file. Build wires the
// controller, three thermometers, the patient and two done buttons through their public fields and
// lets two frames pass; the pointers below stay null until it has run. A test then plays the
// child's part by raising the static tap events or calling the drag and trigger handlers directly,
// and reads the outcome from active flags, parents, sprites and positions. Effects that take time
// are let through with RunFor; whatever is checked with no frame in between has to happen inside
// the call itself.
class TemperatureTest : public FrameworkTest {
protected:
    // A scene controller with its three thermometers, the done buttons and the patient.
    void Build(float temperature = 38.4f)
    {
        auto& holder = GameObject::Create("Holder");
        patientObject = &GameObject::Create("Pers0", &holder);
        patientObject->SetActive(false);
        patient = &patientObject->AddComponent<MeasurementTemperatureCharacter>();
        // The loop walks the addresses of the four fields, so each new renderer lands in its own
        // field. The hint objects start switched off, which lets a test tell the one turned on by
        // a kind tap from the others.
        for (auto** hint : {&simpleHint, &electroHint, &liserHint, &pillHint}) {
            auto& o = GameObject::Create("Hint", patientObject);
            o.SetActive(false);
            *hint = &o.AddComponent<Engine::SpriteRenderer>();
        }
        patient->simpleTermometrHint = simpleHint;
        patient->electroTermometrHint = electroHint;
        patient->liserTermometrHint = liserHint;
        patient->pillHint = pillHint;

        controller = &GameObject::Create("Controller").AddComponent<MeasurementTemperatureController>();
        controller->charactersHolder = &holder;
        simple = &Item<MovableSimpleTermometr>("SimpleTermometr");
        // Column 0 starts shown, column 1 hidden, and the indicator points at column 0. A skin
        // that names column 1 must therefore change all three, which is what the skin test looks
        // for.
        for (int i = 0; i < 2; ++i) {
            auto& line = GameObject::Create("Column", &simple->gameObject());
            line.SetActive(i == 0);
            simple->lines.emplace_back(&line);
        }
        simple->indicator = simple->lines[0];
        electro = &Item<MovableElectroTermometr>("ElectroTermometr");
        auto& numbers = GameObject::Create("Numbers", &electro->gameObject());
        readout = &numbers.AddComponent<DigitalReadout>();
        // Ten digit glyphs and then the point at index 10. Every glyph is a separate sprite, so
        // comparing pointers tells them apart. The five places fit a reading such as 38.40: two
        // digits, the point at place 2, two digits.
        for (int i = 0; i < 10; ++i) readout->glyphs.push_back(std::make_shared<Engine::Sprite>());
        readout->glyphs.push_back(std::make_shared<Engine::Sprite>());
        for (int i = 0; i < 5; ++i)
            readout->places.emplace_back(&GameObject::Create("D", &numbers).AddComponent<Engine::SpriteRenderer>());
        electro->textTime = readout;
        liser = &Item<MovableLiserTermometr>("LiserTermometr");
        controller->movableInstruments = {&simple->gameObject(), &electro->gameObject(), &liser->gameObject()};
        for (auto* done : {&simpleDone, &electroDone}) {
            *done = &GameObject::Create("Done").AddComponent<ButtonDoneController>();
            (*done)->gameObject().SetActive(false);
        }
        controller->simpleButtonFinish = simpleDone;
        controller->electroButtonFinish = electroDone;
        Frames(2);
        // Assigned after the two frames, so that nothing the controller writes while starting up
        // can replace the temperature a test asked for.
        controller->targetTemperature = temperature;
    }

    template <class T>
    T& Item(const char* tag)
    {
        auto& object = GameObject::Create(tag);
        object.SetTag(tag);
        // The object is switched off before the thermometer is added and stays off while its
        // fields are filled, so it is fully wired when it is first shown. The position (3, -2) set
        // next is the home that a missed release has to return to.
        object.SetActive(false);
        object.SetPosition({3, -2, 0});
        auto& item = object.AddComponent<T>();
        item.collider = &object.AddComponent<Engine::BoxCollider2D>();
        // Two colliders with different parts: the box is the body, the circle is the tip. The
        // patient must tell them apart by pointer, so colliderTrigger has to be the circle.
        auto& tip = object.AddComponent<Engine::CircleCollider2D>();
        tip.isTrigger = true;
        item.colliderTrigger = &tip;
        // The first call creates the final place and later calls reuse it, so the three
        // thermometers share one parent to end under.
        finalPlace = finalPlace ? finalPlace : &GameObject::Create("FinalPlace");
        item.finalPosition = finalPlace;
        object.AddComponent<DragableTermometrObject>();
        return item;
    }

    GameObject* patientObject = nullptr;
    MeasurementTemperatureCharacter* patient = nullptr;
    Engine::SpriteRenderer *simpleHint = nullptr, *electroHint = nullptr, *liserHint = nullptr, *pillHint = nullptr;
    MeasurementTemperatureController* controller = nullptr;
    MovableSimpleTermometr* simple = nullptr;
    MovableElectroTermometr* electro = nullptr;
    MovableLiserTermometr* liser = nullptr;
    DigitalReadout* readout = nullptr;
    ButtonDoneController *simpleDone = nullptr, *electroDone = nullptr;
    GameObject* finalPlace = nullptr;
};

TEST_F(TemperatureTest, OnlyTheFirstKindTapCountsAndOnlyItsThermometerComes)
{
    Build();
    patientObject->SetActive(true);
    Frames(1);
    // Three taps in a row with no frame between them: the first must lock the choice at once. The
    // third repeats the first kind, so a choice that toggled or took the latest tap would be
    // caught as well.
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::ELECTRO);
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::LISER);
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::ELECTRO);
    RunFor(0.3f);
    EXPECT_TRUE(electro->gameObject().ActiveSelf());
    EXPECT_FALSE(liser->gameObject().ActiveSelf());
    EXPECT_FALSE(simple->gameObject().ActiveSelf());
    EXPECT_FALSE(controller->IsLiserTermometr());
    EXPECT_TRUE(electroHint->gameObject().ActiveSelf());
    EXPECT_FALSE(liserHint->gameObject().ActiveSelf());
    // Read after 0.3 s, by which time the thermometer must have reached full size, not merely have
    // been switched on.
    EXPECT_FLOAT_EQ(electro->gameObject().LocalScale().x, 1);
}

TEST_F(TemperatureTest, ASecondSkinTapChangesTheLookButDropsNoSecondButton)
{
    Build();
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::SIMPLE);
    auto first = std::make_shared<Engine::Sprite>(), second = std::make_shared<Engine::Sprite>();
    auto& renderer = simple->gameObject().AddComponent<Engine::SpriteRenderer>();
    simple->spriteRenderer = &renderer;
    // The second argument picks the column: index 1 hides column 0, shows column 1 and moves the
    // indicator along. Were the indicator left behind, the reading would grow on a hidden column.
    SimpleTermometrButton::tapOn.Raise(first, 1);
    EXPECT_TRUE(controller->HintPlayed());
    EXPECT_TRUE(simpleDone->gameObject().ActiveSelf());
    EXPECT_FALSE(simple->lines[0]->ActiveSelf());
    EXPECT_TRUE(simple->lines[1]->ActiveSelf());
    EXPECT_EQ(simple->indicator.Get(), simple->lines[1].Get());

    // Hidden by hand, so that a second skin tap which dropped the button again would show up in
    // the check below.
    simpleDone->gameObject().SetActive(false);
    SimpleTermometrButton::tapOn.Raise(second, 0);
    EXPECT_EQ(renderer.sprite, second);
    EXPECT_TRUE(simple->lines[0]->ActiveSelf());
    EXPECT_FALSE(simpleDone->gameObject().ActiveSelf());
    // A tap of done twice, and a drag without it, both just put the panels and buttons away.
    ButtonDoneController::tapOn.Raise();
    ButtonDoneController::tapOn.Raise();
    EXPECT_FALSE(simpleDone->gameObject().ActiveSelf());
}

TEST_F(TemperatureTest, TheReadingsEndOnTheFirstValueNotBelowTheTarget)
{
    Build(38.4f);
    electro->gameObject().SetActive(true);
    auto& spot = GameObject::Create("Spot");
    // Called directly in place of a physics contact. From this moment the thermometer hangs on the
    // spot and can't be dragged, both by its own flag and by the disabled drag component.
    electro->OnCharacterCollision(spot);
    EXPECT_EQ(electro->gameObject().Parent(), &spot);
    EXPECT_FALSE(electro->CanDrag());
    EXPECT_FALSE(electro->GetComponent<DragableTermometrObject>()->Enabled());
    RunFor(4.5f);
    float shown = std::stof(readout->Text());
    EXPECT_GE(shown, 38.4f);
    // The reading climbs in steps and stops on the first one that reaches the target, so it may
    // overshoot by less than one step. At 10.2 a second and 60 frames a second a step is 0.17,
    // which puts the end between 38.40 and about 38.57; the extra 0.01 covers rounding to two
    // decimals.
    EXPECT_LT(shown, 38.4f + 10.2f / 60 + 0.01f);
    EXPECT_EQ(readout->Text().size(), 5u);
    EXPECT_EQ(readout->places[2]->sprite, readout->glyphs[10]);  // the point
    EXPECT_EQ(electro->gameObject().Parent(), finalPlace);

    EXPECT_EQ(TemperatureText(37.2f), "37.20");
    // Rounded, not cut off: 39.499 cut to two decimals would give 39.49.
    EXPECT_EQ(TemperatureText(39.499f), "39.50");
}

TEST_F(TemperatureTest, TheGlassColumnGrowsFromItsStartToTheTarget)
{
    Build(38.0f);
    simple->gameObject().SetActive(true);
    // A height far above any the reading gives, so the check right after the collision proves that
    // the column is reset to its start before it grows.
    simple->lines[0]->SetLocalScale({1, 5, 1});
    int finished = 0;
    AItemTermometrController::operationTermometrFinished.Add(nullptr, [&](GameObject*) { ++finished; });
    simple->OnCharacterCollision(GameObject::Create("Spot"));
    EXPECT_LT(simple->lines[0]->LocalScale().y, simple->delta + 0.1f);
    RunFor(4);
    // Each degree adds 0.02 to the height on top of delta: for 38.0 that is 0.76 + delta.
    EXPECT_NEAR(simple->lines[0]->LocalScale().y, 38.0f * 0.02f + simple->delta, 0.01f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TemperatureTest, ChangeLayerNumbersChildrenFromTheirParent)
{
    auto& root = GameObject::Create("Root");
    auto& first = GameObject::Create("First", &root);
    auto& grandchild = GameObject::Create("Grand", &first);
    auto& second = GameObject::Create("Second", &root);
    std::vector<Engine::SpriteRenderer*> renderers;
    for (auto* o : {&root, &first, &grandchild, &second})
        renderers.push_back(&o->AddComponent<Engine::SpriteRenderer>());
    AItemTermometrController::ChangeLayer(root, "Foreground", 4);
    EXPECT_EQ(renderers[0]->sortingOrder, 4);
    EXPECT_EQ(renderers[1]->sortingOrder, 5);
    EXPECT_EQ(renderers[2]->sortingOrder, 6);
    // A child's order is its parent's order plus one plus its index among its siblings. Second is
    // child 1 of the root, so 4 + 1 + 1 = 6; Grand is child 0 of First, so 5 + 1 + 0 = 6. Counting
    // by depth alone would give Second 5, and a running count over the whole tree would give it 7.
    EXPECT_EQ(renderers[3]->sortingOrder, 6);
    for (auto* r : renderers) EXPECT_EQ(r->sortingLayerName, "Foreground");
}

TEST_F(TemperatureTest, AReleaseBesideThePatientSlidesBackAndCannotBeCarriedUntilHome)
{
    Build();
    auto& item = *simple;
    item.gameObject().SetActive(true);
    int started = 0;
    AItemTermometrController::startDrag.Add(nullptr, [&] { ++started; });
    item.OnStartDrag();
    item.gameObject().SetPosition({-3, 1, 0});
    item.OnEndDrag();
    EXPECT_FALSE(item.CanDrag());
    // The collider is back on already at the release, so CanDrag alone keeps the thermometer from
    // being picked up during the slide.
    EXPECT_TRUE(item.collider->Enabled());
    RunFor(0.05f * 5.5f + 0.1f);
    EXPECT_TRUE(item.CanDrag());
    EXPECT_NEAR(item.gameObject().Position().x, 3, 1e-4f);
    EXPECT_NEAR(item.gameObject().Position().y, -2, 1e-4f);
    // The slide home must not announce itself as another drag.
    EXPECT_EQ(started, 1);
}

// A thermometer taken up before its skin is chosen puts the skins away; let go short of the
// patient, it must not leave the child with nothing to do and no hand to show it.
TEST_F(TemperatureTest, AThermometerLetGoShortOfThePatientBringsBackTheHandToCarryIt)
{
    auto& hint = GameObject::Create("Hints").AddComponent<FingerHintController>();
    Build();
    auto& from = GameObject::Create("From");
    auto& to = GameObject::Create("To");
    controller->termomet1rDragNDropPoses = {&from, &to};
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::ELECTRO);
    RunFor(0.6f);
    electro->OnStartDrag();
    // Waiting and playing both count, since the hand may be due without being on screen yet. No
    // frame passes between the drag calls and these checks, so stopping the hand and bringing it
    // back both happen inside the handlers.
    EXPECT_FALSE(hint.IsWaiting() || hint.Playing()) << "the drag stops the hand";
    electro->OnEndDrag();
    EXPECT_TRUE(hint.IsWaiting() || hint.Playing()) << "the hand shows the thermometer carried to the patient";
}

TEST_F(TemperatureTest, TheHandTapsTheDoneButtonsFaceForEveryKind)
{
    Engine::Resources::SetRoots({ACORN_CONTENT_DIR});  // the finger's art
    auto& hint = GameObject::Create("Hints").AddComponent<FingerHintController>();
    Build();
    electroDone->gameObject().SetPosition({-1.4f, -4.55f, 0});
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::ELECTRO);
    ElectroTermometrButton::tapOn.Raise(std::make_shared<Engine::Sprite>());
    // Waits out the hint's own delay and a little more, so the finger exists when its position is
    // read.
    RunFor(hint.time + 0.2f);
    ASSERT_NE(hint.Playing(), nullptr);
    const Engine::Vec3 at = hint.Playing()->GetFinger()->gameObject().Position();
    EXPECT_NEAR(at.x, -1.4f, 1e-4f);
    EXPECT_NEAR(at.y, -3.55f, 1e-4f) << "a unit above the button's foot, on its face";
}

TEST_F(TemperatureTest, ThePatientTakesAnItemByItsTipOnlyAndOnlyOnce)
{
    Build();
    patientObject->SetActive(true);
    Frames(1);
    AButtonTermometrController::tapOnInventarPanelItem.Raise(TermometrType::LISER);
    liser->gameObject().SetActive(true);
    int set = 0;
    MeasurementTemperatureCharacter::termometrSet.Add(nullptr, [&](TermometrType) { ++set; });

    // The same handler receives both colliders, so it has to ignore the box even though it belongs
    // to the chosen thermometer.
    patient->OnTriggerEnter2D(*liser->collider);  // the body brushing the patient
    EXPECT_EQ(set, 0);
    patient->OnTriggerEnter2D(*liser->colliderTrigger);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(liser->gameObject().Parent(), &liserHint->gameObject());
    patient->OnTriggerEnter2D(*liser->colliderTrigger);
    patient->OnTriggerEnter2D(*liser->collider);
    EXPECT_EQ(set, 1);
    // Only the hint's renderer goes off. The thermometer is now a child of the hint's object, so
    // switching off that object would hide the thermometer too.
    EXPECT_FALSE(liserHint->Enabled());
    EXPECT_TRUE(liserHint->gameObject().ActiveSelf());
}

}  // namespace
