// The weight scene: its four displays, the verdict bands, the skin choice and the drop onto the
// scale, and the ending.

#include <gtest/gtest.h>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Text.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/MeasurementWeight/DigitalScaleController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightCharacterDragController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPatient.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPositionDropController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales1Controller.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales2Controller.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales4ButtonController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

using WeightTest = FrameworkTest;

// Count returns the whole run of texts a display steps through, ending on the weight itself. The
// part after the colon is padded to the asked number of places, so 14.05 reads 14:05 and not 14:5.
TEST_F(WeightTest, DigitalReadingsKeepTheirPlacesAndEndOnTheWeight)
{
    struct Case {
        float weight;
        int places;
        const char* last;
    };
    // The last text follows the same rounding as the steps: 14.005 lies half way between
    // hundredths 0 and 1 and goes to 14:00, while 15.015 lies between 1 and 2 and goes to 15:02.
    // Zero, and a weight smaller than one step such as 0.1, must still give a reading.
    const Case cases[] = {{14.5f, 3, "14:500"}, {14.5f, 2, "14:50"},  {12.0f, 3, "12:000"},  {12.0f, 2, "12:00"},
                          {15.9f, 2, "15:90"},  {14.05f, 2, "14:05"}, {14.005f, 2, "14:00"}, {15.015f, 2, "15:02"},
                          {0.0f, 2, "0:00"},    {0.1f, 3, "0:100"}};
    for (const auto& c : cases) {
        auto readings = DigitalScaleController::Count(c.weight, c.places);
        ASSERT_FALSE(readings.empty());
        EXPECT_EQ(readings.back(), c.last) << c.weight << " at " << c.places;
    }
    // Each step is 0.123, rounded on its own: halves to the even neighbour, the zero kept.
    auto steps = DigitalScaleController::Count(14.5f, 2);
    // 117 steps of 0.123 reach 14.391 and the next would pass 14.5, so the weight itself becomes
    // entry 118. Entry 0 is already one step up, not zero.
    EXPECT_EQ(steps.size(), 118u);
    // Index 2 is the third step, 0.369, shown as 0:37. Adding up steps already rounded to 0.12
    // would show 0:36.
    EXPECT_EQ(steps[2], "0:37");
    EXPECT_EQ(steps[4], "0:62");
    EXPECT_EQ(steps[24], "3:08");
    EXPECT_EQ(DigitalScaleController::Count(14.5f, 3)[0], "0:123");
    // Never past the weight on the way.
    for (const auto& reading : steps) {
        auto colon = reading.find(':');
        // Asserted, not merely expected, because the substr and stoi calls below need a valid
        // colon position.
        ASSERT_NE(colon, std::string::npos) << reading;
        EXPECT_EQ(reading.size() - colon - 1, 2u) << reading;
        // Turns the text back into hundredths, 14:50 into 1450. This works because the check above
        // has fixed the part after the colon at two digits.
        EXPECT_LE(std::stoi(reading.substr(0, colon)) * 100 + std::stoi(reading.substr(colon + 1)), 1450) << reading;
    }
}

TEST_F(WeightTest, TheDisplaysCountTurnAndSlideToTheWeight)
{
    auto& digits = GameObject::Create("Scales4");
    auto& table = GameObject::Create("Table", &digits).AddComponent<Engine::UI::Text>();
    auto& counter = digits.AddComponent<Scales4Controller>();
    counter.tableText = &table;
    counter.ShowWeight(12.0f);
    // The first step, 0.123 at two places, is on the table before any frame has run, so the count
    // starts inside ShowWeight.
    EXPECT_EQ(table.text, "0:12");
    RunFor(3);
    EXPECT_EQ(table.text, "12:00");

    auto& dial = GameObject::Create("Scales2").AddComponent<Scales2Controller>();
    auto& needle = GameObject::Create("Needle");
    dial.arrow = &needle;
    // Five degrees clockwise for each unit of weight: 14.5 * -5 = -72.5. The needle's angle is
    // read back in the range 0 to 360, so the same turn appears below as 287.5.
    EXPECT_FLOAT_EQ(dial.AngleFor(14.5f), -72.5f);
    dial.ShowWeight(14.5f);
    RunFor(1.1f);
    EXPECT_NEAR(needle.EulerAngles().z, 360 - 72.5f, 0.01f);

    auto& pointer = GameObject::Create("Scales1").AddComponent<Scales1Controller>();
    auto& arrow = GameObject::Create("Arrow", &pointer.gameObject());
    pointer.arrow = &arrow;
    pointer.ShowWeight(15);
    RunFor(1.1f);
    // Measured in local space, because the arrow is a child of the scale and slides along it.
    EXPECT_NEAR(arrow.LocalPosition().x, -0.15f, 1e-5f);
}

TEST_F(WeightTest, EveryBandHasItsLineAndOnlyTheMiddleOneIsJoyful)
{
    struct Case {
        float weight;
        const char* voice;
        const char* followUp;
    };
    // The middle band takes in 14.0 and leaves out 16.0, so both edges are tried: 14.0 and 15.99
    // share a line, 16.0 already gets the next one. Weights below the band share one follow-up,
    // weights above it share another, and the middle has an empty one.
    const Case cases[] = {{9.5f, "6wj-192", "6wj-48"},  {12.9f, "6wj-193", "6wj-48"}, {13.9f, "6wj-194", "6wj-48"},
                          {14.0f, "6wj-195", ""},       {15.99f, "6wj-195", ""},      {16.0f, "6wj-196", "6wj-49"},
                          {17.5f, "6wj-197", "6wj-49"}, {25.0f, "6wj-198", "6wj-49"}};
    for (const auto& c : cases) {
        auto verdict = MeasurementWeightController::VerdictFor(c.weight);
        EXPECT_EQ(verdict.voice, c.voice) << c.weight;
        EXPECT_EQ(verdict.followUp, c.followUp) << c.weight;
    }
}

// Builds the scene in the state before the child has chosen: scale switched off, patient's
// collider off, done button hidden. Tests move it on by raising the tap events and calling the
// drag handlers themselves. The stood and confirmed counters record how often the patient's
// arrival and the confirmed skin are announced, which is how a repeated step is noticed.
class WeightSceneTest : public FrameworkTest {
protected:
    void Build()
    {
        scalesObject = &GameObject::Create("Scales");
        auto& scales = *scalesObject;
        scales.SetActive(false);
        body = &GameObject::Create("Body", &scales).AddComponent<Engine::SpriteRenderer>();
        auto& display = scales.AddComponent<Scales2Controller>();
        // The display paints the chosen skin on the renderers in this list, so the picked sprite
        // can be looked for on the body.
        display.sprites.emplace_back(body);
        display.arrow = &GameObject::Create("Needle", &scales);
        spot = &GameObject::Create("Platform", &scales);
        spot->AddComponent<MeasurementWeightPositionDropController>();

        auto& holder = GameObject::Create("Holder");
        auto& figure = GameObject::Create("Pers0", &holder);
        figure.SetPosition({-4, 0, 0});
        patientCollider = &figure.AddComponent<Engine::BoxCollider2D>();
        patientCollider->SetEnabled(false);
        patient = &figure.AddComponent<MeasurementWeightPatient>();
        patient->weight = 14.5f;
        patient->coll = patientCollider;
        patient->measurementPos = spot;
        drag = &figure.AddComponent<MeasurementWeightCharacterDragController>();
        drag->measurementWeighttPatientController = patient;

        done = &GameObject::Create("Done").AddComponent<ButtonDoneController>();
        done->gameObject().SetActive(false);
        controller = &GameObject::Create("Controller").AddComponent<MeasurementWeightController>();
        controller->scales = &scales;
        controller->charactersHolder = &holder;
        controller->btnDone = done;
        Frames(2);
        // Set after the two frames, so that nothing done while the controller starts up can
        // replace the display the test reads.
        controller->scaleController = scales.GetComponent<Scales2Controller>();
        MeasurementWeightPatient::standInPos.Add(nullptr, [this] { ++stood; });
        MeasurementWeightController::skinSet.Add(nullptr, [this] { ++confirmed; });
    }

    GameObject* scalesObject = nullptr;
    Engine::SpriteRenderer* body = nullptr;
    GameObject* spot = nullptr;
    Engine::BoxCollider2D* patientCollider = nullptr;
    MeasurementWeightPatient* patient = nullptr;
    MeasurementWeightCharacterDragController* drag = nullptr;
    ButtonDoneController* done = nullptr;
    MeasurementWeightController* controller = nullptr;
    Engine::PointerEventData pointer;
    int stood = 0, confirmed = 0;
};

TEST_F(WeightSceneTest, TheFirstPickBringsTheScaleInWithItsSkinAndOnlyTheFirstDoneTapCounts)
{
    Build();
    auto skin = std::make_shared<Engine::Sprite>();
    Scales4ButtonController::tapOn.Raise({skin});
    EXPECT_TRUE(scalesObject->ActiveInHierarchy());
    EXPECT_EQ(body->sprite, skin);
    EXPECT_TRUE(done->gameObject().ActiveSelf());
    // The patient can't be picked up yet: a pick alone doesn't settle the skin, and the collider
    // waits for the done tap.
    EXPECT_FALSE(patientCollider->Enabled());

    ButtonDoneController::tapOn.Raise();
    ButtonDoneController::tapOn.Raise();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(patientCollider->Enabled());
    EXPECT_FALSE(done->gameObject().ActiveSelf());

    // The choice is taken: later picks change nothing and bring no button back.
    auto other = std::make_shared<Engine::Sprite>();
    Scales4ButtonController::tapOn.Raise({other});
    EXPECT_FALSE(done->gameObject().ActiveSelf());
}

TEST_F(WeightSceneTest, AMissSlidesThePatientHomeAndADropStandsItOnTheScaleOnce)
{
    Build();
    Scales4ButtonController::tapOn.Raise({std::make_shared<Engine::Sprite>()});
    ButtonDoneController::tapOn.Raise();

    drag->OnBeginDrag(pointer);
    EXPECT_FALSE(patientCollider->Enabled());
    // Moved by hand, since the pointer data passed to the handlers is left at its defaults. No
    // drop is reported for this place, so the end of the drag must send the patient back to x =
    // -4.
    patient->gameObject().SetPosition({6, 3, 0});
    drag->OnEndDrag(pointer);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(patient->gameObject().Position().x, -4);
    EXPECT_TRUE(patientCollider->Enabled());
    EXPECT_EQ(stood, 0);

    drag->OnBeginDrag(pointer);
    // The drop is reported before the drag ends. OnEndDrag must notice that the patient already
    // stands on the platform; otherwise it would slide him home and switch his collider on again.
    spot->GetComponent<MeasurementWeightPositionDropController>()->OnDrop(pointer);
    drag->OnEndDrag(pointer);
    EXPECT_EQ(stood, 1);
    EXPECT_EQ(patient->gameObject().Parent(), spot);
    EXPECT_FALSE(patientCollider->Enabled());
    // A second announcement (a double drop) starts no second count.
    MeasurementWeightPatient::standInPos.Raise();
    RunFor(1.1f);
    // The needle still ends at 14.5 * -5 = -72.5 degrees, read back as 287.5, in spite of the
    // second announcement.
    EXPECT_NEAR(scalesObject->GetComponent<Scales2Controller>()->arrow->EulerAngles().z, 360 - 72.5f, 0.01f);
}

TEST_F(WeightSceneTest, LeavingMidDragLeavesTheSceneUnharmed)
{
    Build();
    Scales4ButtonController::tapOn.Raise({std::make_shared<Engine::Sprite>()});
    ButtonDoneController::tapOn.Raise();
    drag->OnBeginDrag(pointer);
    // Destroyed with the drag still open, so OnEndDrag is never called. The instance pointer has
    // to be cleared along with the patient.
    Engine::Destroy(patient->gameObject());
    Frames(2);
    EXPECT_EQ(MeasurementWeightPatient::Instance(), nullptr);
    MeasurementWeightPatient::standInPos.Raise();
    // Long enough to pass the check that follows two seconds after the announcement, which then
    // has to manage without a patient. The one count comes from the test's own Raise.
    RunFor(3);
    EXPECT_EQ(stood, 1);
}

TEST_F(WeightSceneTest, FromTheStepOntoTheScaleTheClosingComesFourSecondsAfterTheVerdict)
{
    Build();
    int finals = 0;
    MeasurementWeightController::final.Add(nullptr, [&] { ++finals; });
    Scales4ButtonController::tapOn.Raise({std::make_shared<Engine::Sprite>()});
    ButtonDoneController::tapOn.Raise();
    MeasurementWeightPatient::standInPos.Raise();
    // No clips here: every line ends a frame after it starts. 2 s to the check, 4 s from the
    // verdict to the closing line, 0.5 s to the ending, whose card leaves 3 s later.
    RunFor(6.3f);
    // The ending is due at 2 + 4 + 0.5 = 6.5 s, so it's looked for on both sides, at 6.3 s and at
    // 6.7 s. The card leaves at 9.5 s, before the check at 9.8 s, and five more seconds must not
    // raise the event again.
    EXPECT_FALSE(controller->Ending());
    RunFor(0.4f);
    EXPECT_TRUE(controller->Ending());
    EXPECT_EQ(finals, 0);
    RunFor(3.1f);
    EXPECT_EQ(finals, 1);
    RunFor(5);
    EXPECT_EQ(finals, 1);
}

TEST_F(WeightSceneTest, TheEndingRunsOnceAndSendsThePatientOffAsTheCardLeaves)
{
    Build();
    int finals = 0;
    MeasurementWeightController::final.Add(nullptr, [&] { ++finals; });
    // Called directly, which skips the weighing. The second call comes while the first ending is
    // still running and must not start another; the card's 3 s are over by 3.2 s, so a second
    // event would be counted.
    controller->Final();
    controller->Final();
    EXPECT_TRUE(controller->Ending());
    RunFor(3.2f);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(MeasurementWeightController::NextScene(), Scenes::TestingVision);
}

}  // namespace
