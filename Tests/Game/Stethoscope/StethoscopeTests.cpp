// The stethoscope scene: its zones, the order of its hints, the steps after the ill zone, the
// items' moves and the tube's sag.

#include <gtest/gtest.h>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Examinations/Stethoscope/CircleBarStectoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/DragableStetoscopeObject.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscopePill.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeButtonController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeCharacter.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeTubeSag.h"
#include "Game/Scripts/Examinations/Stethoscope/ZoneController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;
using Z = StethoscopeZones;

namespace {

// Builds a small stethoscope scene by hand and records what its static events report. The pointers
// are borrowed: the game objects own the components, and a new SetUp replaces them all, so a
// reference taken before it must not be used after it.
class StethoscopeTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Index 0 is Pers0, the only child of the holder. The first test checks that the
        // controller settles on this figure.
        GameObject::Create("GameState").AddComponent<MainGameController>().targetCharacterIndex = 0;
        auto& holder = GameObject::Create("Characters");
        auto& figure = GameObject::Create("Pers0", &holder);
        // Off while its fields are filled, so that no component starts half built. The fixture
        // itself does not switch it on again.
        figure.SetActive(false);
        patient = &figure.AddComponent<StethoscopeCharacter>();
        scratchCollider = &figure.AddComponent<Engine::CircleCollider2D>();
        // Starts disabled: the heel step enables it and the twentieth scratch disables it, so the
        // tests read it as the sign that this step is running.
        scratchCollider->SetEnabled(false);
        patient->scrapingZoneCollider = scratchCollider;
        float x = 0;
        // The zones stand at x = 2, 4, 6 and 8, as x grows before it is used. Their order differs
        // from the order of the hints, which begins with the heel, so hints that merely followed
        // this list would fail the test.
        for (Z type : {Z::HEART, Z::LUNGS, Z::STOMACH, Z::HEEL}) {
            auto& object = GameObject::Create("Zone", &figure);
            object.SetLocalPosition({x += 2, 0, 0});
            auto& zone = object.AddComponent<ZoneController>();
            zone.type = type;
            zone.collider = &object.AddComponent<Engine::CircleCollider2D>();
            zone.spriteRenderer = &object.AddComponent<Engine::SpriteRenderer>();
            zone.Activate(false);
            patient->zones.emplace_back(&zone);
        }
        auto& mouth = GameObject::Create("Mouth", &figure);
        patient->colliderHint = &mouth.AddComponent<Engine::CircleCollider2D>();

        auto& barObject = GameObject::Create("Bar");
        bar = &barObject.AddComponent<CircleBarStectoscopeController>();
        bar->bar = &barObject.AddComponent<Engine::UI::Slider>();

        auto& headObject = GameObject::Create("Stethoscope");
        headObject.SetTag(ZoneController::headTag);
        // This is the home the head returns to. From the heart at x = 2 the way is 5 units, from
        // the heel at x = 8 it is 11; at 0.05 s a unit that takes 0.25 s and 0.55 s, which the
        // waits in the tests must cover.
        headObject.SetPosition({-3, 0, 0});
        headCollider = &headObject.AddComponent<Engine::CircleCollider2D>();
        head = &headObject.AddComponent<MovableStethoscope>();
        head->colliderTrigger = headCollider;
        head->circleBar = bar;
        headObject.AddComponent<DragableStetoscopeObject>();

        auto& calm = GameObject::Create("Calm");
        calmFill = &calm.AddComponent<Engine::UI::Slider>();

        done = &GameObject::Create("Done").AddComponent<ButtonDoneController>();
        done->gameObject().SetActive(false);
        controller = &GameObject::Create("Controller").AddComponent<StethoscopeController>();
        controller->charactersHolder = &holder;
        controller->stethoscopeController = head;
        controller->startStetoscopePos = &GameObject::Create("Home");
        controller->buttonChoosingDone = done;
        controller->emotionsIndicatorFill = calmFill;
        // The controller needs frames to start and find its patient before a test may use it. The
        // two listeners below write into this fixture, so they are of use only while it lives.
        Frames(2);
        StethoscopeController::tapOnBtnDone.Add(nullptr, [this] { ++confirmed; });
        ZoneController::operationFinished.Add(
            nullptr, [this](bool ill, ZoneController* zone) { results.emplace_back(ill, zone); });
    }

    // Throws for a missing zone instead of returning null, so callers can use the reference
    // directly.
    ZoneController& Zone(Z type)
    {
        for (auto& z : patient->zones)
            if (z->type == type) return *z;
        throw std::logic_error("no zone");
    }
    // Replaces the controller's own draw with a known zone. Every zone is written, not just the
    // new one, so exactly one stays ill. Call it after SetUp and before any zone is listened to.
    void MakeIll(Z type)
    {
        for (auto& z : patient->zones) z->isTarget = z->type == type;
    }
    // The look has to come first: Done is ignored until one is chosen. Both events are raised
    // directly, so no button has to be visible or hit.
    void ChooseAndConfirm()
    {
        StethoscopeButtonController::tapOn.Raise({}, Engine::Color::White());
        ButtonDoneController::tapOn.Raise();
    }
    // The head touches the zone and the bar fills.
    void Listen(Z type)
    {
        // Calls the zone's handler itself, without moving the head or waiting for the physics to
        // find the overlap. The extra 0.1 s carries the bar safely past full.
        Zone(type).OnTriggerEnter2D(*headCollider);
        RunFor(CircleBarStectoscopeController::fillSeconds + 0.1f);
    }

    StethoscopeCharacter* patient = nullptr;
    Engine::CircleCollider2D* scratchCollider = nullptr;
    Engine::CircleCollider2D* headCollider = nullptr;
    CircleBarStectoscopeController* bar = nullptr;
    MovableStethoscope* head = nullptr;
    Engine::UI::Slider* calmFill = nullptr;
    ButtonDoneController* done = nullptr;
    StethoscopeController* controller = nullptr;
    int confirmed = 0;
    // One entry for each zone listened to the end, in that order, with whether it was the ill one.
    std::vector<std::pair<bool, ZoneController*>> results;
};

TEST_F(StethoscopeTest, TheIllZoneIsDrawnOnceAndTheZonesLightOnlyWhenTheLookIsConfirmed)
{
    ASSERT_EQ(controller->Patient(), patient);
    int ill = 0;
    // MakeIll is left out here, since the controller's own draw is what is being tested.
    for (auto& z : patient->zones) ill += z->isTarget ? 1 : 0;
    EXPECT_EQ(ill, 1);
    EXPECT_FALSE(Zone(Z::HEART).Lit());

    // Done before any look is chosen does nothing; a double tap confirms once.
    ButtonDoneController::tapOn.Raise();
    EXPECT_EQ(confirmed, 0);
    ChooseAndConfirm();
    ButtonDoneController::tapOn.Raise();
    EXPECT_EQ(confirmed, 1);
    for (auto& z : patient->zones) EXPECT_TRUE(z->Lit());
    EXPECT_FALSE(done->gameObject().ActiveSelf());
}

TEST_F(StethoscopeTest, ADockedHeadIgnoresFurtherZonesAndOnlyItsZoneHearsTheFullBar)
{
    // With the stomach ill, the heart is a healthy zone, so its full bar must report false and
    // darken the heart alone.
    MakeIll(Z::STOMACH);
    ChooseAndConfirm();
    Zone(Z::HEART).OnTriggerEnter2D(*headCollider);
    EXPECT_TRUE(head->Docked());
    EXPECT_EQ(head->gameObject().Parent(), &Zone(Z::HEART).gameObject());
    // The docked head overlaps the next zone: it stays where it listens.
    Zone(Z::LUNGS).OnTriggerEnter2D(*headCollider);
    // A zone refused because the head is docked must not count as checked, or it could not be
    // listened to later.
    EXPECT_FALSE(Zone(Z::LUNGS).isChecked);
    EXPECT_EQ(head->gameObject().Parent(), &Zone(Z::HEART).gameObject());

    RunFor(CircleBarStectoscopeController::fillSeconds + 0.1f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    EXPECT_EQ(results[0].second, &Zone(Z::HEART));
    EXPECT_FALSE(Zone(Z::HEART).Lit());
    EXPECT_TRUE(Zone(Z::LUNGS).Lit());
    EXPECT_FALSE(head->Docked());
    EXPECT_EQ(head->gameObject().Parent(), nullptr);

    // Home again, at 0.05 s a unit, and draggable once there.
    RunFor(0.05f * 5 + 0.1f);
    EXPECT_TRUE(head->CanDrag());
    EXPECT_NEAR(head->gameObject().Position().x, -3, 1e-3f);
}

// A hint is given on confirming and another after each healthy zone, so the hinted list is one
// longer than the tried one.
TEST_F(StethoscopeTest, HintsFollowTheirOrderAndSkipZonesAlreadyDark)
{
    struct Case {
        Z ill;
        std::vector<Z> tried;
        std::vector<Z> hinted;
    };
    // Heel, heart, lungs, stomach; a zone listened to out of turn gets no hint of its own, and once
    // each has been shown, the first still lit is shown again.
    const std::vector<Case> cases = {
        {Z::STOMACH, {Z::HEEL, Z::HEART, Z::LUNGS}, {Z::HEEL, Z::HEART, Z::LUNGS, Z::STOMACH}},
        {Z::HEEL, {Z::LUNGS, Z::HEART}, {Z::HEEL, Z::HEART, Z::STOMACH}},
        {Z::HEART, {Z::STOMACH, Z::LUNGS}, {Z::HEEL, Z::HEART, Z::HEEL}},
    };
    for (const auto& c : cases) {
        // Each case needs an untouched scene, so the fixture is torn down and built again within
        // one test. The results list is not emptied by this; the check at the end of the loop
        // therefore also sees the earlier cases, which holds as no case tries its ill zone.
        TearDown();
        SetUp();
        MakeIll(c.ill);
        ChooseAndConfirm();
        // Second case: the heel is hinted, lungs are tried, the heart is hinted, the heart is
        // tried, and the dark lungs are skipped for the stomach. Third case: after stomach and
        // lungs are tried, nothing unhinted is lit, so the heel, the first still lit, comes again.
        for (Z tried : c.tried) {
            Listen(tried);
            // Long enough for the longest way home, 0.55 s from the heel, so the head is free
            // again before the next zone.
            RunFor(0.6f);
        }
        EXPECT_EQ(controller->HintedZones(), c.hinted) << static_cast<int>(c.ill);
        for (auto& [ill, zone] : results) EXPECT_FALSE(ill);
    }
}

TEST_F(StethoscopeTest, TheIllZoneDarkensEverythingAndSendsTheHeadHomeForGood)
{
    MakeIll(Z::HEEL);
    ChooseAndConfirm();
    ASSERT_EQ(controller->HintedZones(), std::vector<Z>{Z::HEEL});
    Listen(Z::HEEL);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    for (auto& z : patient->zones) EXPECT_FALSE(z->Lit());
    // A second is well past the 0.55 s way home, so a head that still cannot be dragged is locked
    // and not merely in flight.
    RunFor(1);
    EXPECT_FALSE(head->CanDrag());
    // No hint after the camera-in one on the heel.
    EXPECT_EQ(controller->HintedZones(), std::vector<Z>{Z::HEEL});
}

TEST_F(StethoscopeTest, ScratchesCountOnlyInTheHeelStepAndTwentyCalmThePatientOnce)
{
    MakeIll(Z::HEEL);
    ChooseAndConfirm();
    // The ill zone has not been heard yet, so this scratch must leave the fill at 0 and not count
    // toward the twenty.
    StethoscopeCharacter::scrapping.Raise();
    EXPECT_FLOAT_EQ(calmFill->Value(), 0);

    Listen(Z::HEEL);
    RunFor(0.2f);  // the silent test voice ends at once, and the heel step begins
    EXPECT_TRUE(scratchCollider->Enabled());
    // Each scratch adds a twentieth: 19 of them give 19 × 0.05 = 0.95, just short of calm, and the
    // next one fills it.
    for (int i = 0; i < 19; ++i) StethoscopeCharacter::scrapping.Raise();
    EXPECT_NEAR(calmFill->Value(), 0.95f, 1e-4f);
    EXPECT_FALSE(controller->Ending());
    StethoscopeCharacter::scrapping.Raise();
    EXPECT_FLOAT_EQ(calmFill->Value(), 1);
    // The collider goes off with the twentieth scratch itself, while the ending is only expected
    // after a short run.
    EXPECT_FALSE(scratchCollider->Enabled());
    RunFor(0.1f);
    EXPECT_TRUE(controller->Ending());
    // Later drags on the patient change nothing.
    calmFill->SetValue(0.5f);
    StethoscopeCharacter::scrapping.Raise();
    EXPECT_FLOAT_EQ(calmFill->Value(), 0.5f);
}

TEST_F(StethoscopeTest, ARemedyIllZoneNeverShowsTheCalmDownStep)
{
    MakeIll(Z::LUNGS);
    ChooseAndConfirm();
    Listen(Z::LUNGS);
    // Ample time for a calm-down step to appear if there were one: for the heel it has begun
    // within 0.2 s.
    RunFor(1);
    EXPECT_FALSE(scratchCollider->Enabled());
    StethoscopeCharacter::scrapping.Raise();
    EXPECT_FLOAT_EQ(calmFill->Value(), 0);
}

// Starting to drag stands in for the Done button: the zones light and the choice is closed. The
// start event belongs to the first drag alone, so the count stays at 1 after the second.
TEST_F(StethoscopeTest, DraggingBeforeDoneClosesTheChoiceAndLeavesNoButtonToTap)
{
    MakeIll(Z::STOMACH);
    StethoscopeButtonController::tapOn.Raise({}, Engine::Color::White());
    EXPECT_TRUE(done->gameObject().ActiveSelf());
    int starts = 0;
    MovableStethoscope::onStartMove.Add(nullptr, [&] { ++starts; });
    head->OnStartDrag();
    head->OnEndDrag();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(done->gameObject().ActiveSelf());
    for (auto& z : patient->zones) EXPECT_TRUE(z->Lit());
    // A late look does not bring the button back; a later drag is no first drag.
    StethoscopeButtonController::tapOn.Raise({}, Engine::Color::White());
    EXPECT_FALSE(done->gameObject().ActiveSelf());
    // Gives the released head time to be ready again, so that the second OnStartDrag is a real
    // drag.
    RunFor(0.5f);
    head->OnStartDrag();
    EXPECT_EQ(starts, 1);
    // The zone hint comes although there was no zoom.
    EXPECT_EQ(controller->HintedZones(), std::vector<Z>{Z::HEEL});
}

// Counted from the first scratch, the drags come at 0, 0.2 and 0.35 s. The second is too early;
// the third counts, although only 0.15 s have passed since the second, so a refused drag must not
// restart the wait.
TEST_F(StethoscopeTest, ScratchEventsComeAtMostEveryThreeTenthsOfASecond)
{
    int scratches = 0;
    StethoscopeCharacter::scrapping.Add(nullptr, [&] { ++scratches; });
    Engine::Gesture onPatient;
    onPatient.picked = &patient->gameObject();
    Engine::Gesture elsewhere;
    RunFor(0.4f);
    Engine::Gestures::drag.Raise(onPatient);
    RunFor(0.2f);
    Engine::Gestures::drag.Raise(onPatient);
    Engine::Gestures::drag.Raise(elsewhere);
    EXPECT_EQ(scratches, 1);
    RunFor(0.15f);
    Engine::Gestures::drag.Raise(onPatient);
    EXPECT_EQ(scratches, 2);
}

TEST_F(StethoscopeTest, OnlyTheWantedRemedyIsEatenAndADroppedOneReturnsToWhereItsDragBegan)
{
    // Built switched off and then switched on, as a scene file builds it: fields first.
    auto remedy = [](const char* name, Z type, Engine::Vec3 at) -> MovableStethoscopePill& {
        auto& object = GameObject::Create(name);
        object.SetActive(false);
        object.SetPosition(at);
        auto& pill = object.AddComponent<MovableStethoscopePill>();
        pill._spriteRenderer = &object.AddComponent<Engine::SpriteRenderer>();
        pill.colliderTrigger = &object.AddComponent<Engine::CircleCollider2D>();
        pill.type = type;
        object.SetActive(true);
        return pill;
    };
    auto& mint = remedy("Mint", Z::LUNGS, {4, 0, 0});
    auto& heart = remedy("Heart", Z::HEART, {6, 0, 0});
    Frames(2);
    EXPECT_EQ(heart._spriteRenderer->sortingOrder, 110);
    int finished = 0;
    AItemStethoscopeController::operationPillFinished.Add(nullptr, [&] { ++finished; });

    // Dragged twice, it goes back each time to where that drag began.
    heart.gameObject().SetPosition({5, 0, 0});
    // Made at x = 6 but moved to 5 before the drag, so landing at 5 shows that the return place is
    // taken when the drag starts and not when the remedy is created.
    heart.OnStartDrag();
    // A dragged remedy is drawn at 1000, above those resting at 110, and falls back to 110 as soon
    // as it is let go, before it has arrived.
    EXPECT_EQ(heart._spriteRenderer->sortingOrder, 1000);
    heart.gameObject().SetPosition({1, 1, 0});
    heart.OnEndDrag();
    EXPECT_EQ(heart._spriteRenderer->sortingOrder, 110);
    RunFor(1);
    EXPECT_NEAR(heart.gameObject().Position().x, 5, 1e-3f);

    mint.isTarget = true;
    // The wrong remedy on the patient changes nothing: it can still be dragged and is not attached
    // to anything.
    patient->OnTriggerEnter2D(*heart.colliderTrigger);
    EXPECT_TRUE(heart.CanDrag());
    EXPECT_EQ(heart.gameObject().Parent(), nullptr);
    patient->OnTriggerEnter2D(*mint.colliderTrigger);
    // The same remedy touches twice before a frame has run; it must be eaten, and reported, once.
    patient->OnTriggerEnter2D(*mint.colliderTrigger);
    EXPECT_FALSE(mint.CanDrag());
    RunFor(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mint.gameObject().ActiveSelf());
}

TEST(StethoscopeTube, TheTubeSagsLessAsItsEndsPartAndRunsStraightWhenPulledTight)
{
    // The first argument is the distance between the ends, the second the tube's length. Ends as
    // far apart as the tube is long, or farther, give exactly 0.
    EXPECT_FLOAT_EQ(StethoscopeTubeSag::Sag(4, 4), 0);
    EXPECT_FLOAT_EQ(StethoscopeTubeSag::Sag(5, 4), 0);
    float last = 4;
    // Each span must sag less than the one before, starting below the full length of 4. The list
    // stops at 3.9 because at 4 the sag is 0 and the first check would fail.
    for (float span : {0.f, 1.f, 2.f, 3.f, 3.9f}) {
        float sag = StethoscopeTubeSag::Sag(span, 4);
        EXPECT_GT(sag, 0) << span;
        EXPECT_LT(sag, last) << span;
        // Never deeper than the two halves of the tube hanging straight down from the ends.
        EXPECT_LE(sag, 2) << span;
        last = sag;
    }
}

}  // namespace
