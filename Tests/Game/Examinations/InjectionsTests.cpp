// The injections scene played from its scene file: the order of its operations, the bottles and
// the syringe, the plaster and sticker looks, and the stamp the card wants.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"
#include "Game/Scripts/Examinations/Ravavevovo/Plasters.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoCharacter.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoController.h"
#include "Game/Scripts/Examinations/Ravavevovo/Stamps.h"
#include "Game/Scripts/Examinations/Ravavevovo/TrayBottleController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Injection/AButtonInjectionController.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/Card/StampController.h"
#include "Tests/Game/SceneFileTest.h"

using namespace Game;
using Engine::GameObject;
using Op = InjectionOperationType;

namespace {

// Plays the loaded scene by raising its class-wide events, pressing its buttons and calling
// trigger handlers directly, then running simulated time for whatever is animated. The
// controller's operation index is the thread through the tests: a finished operation moves it on
// by one, and it decides which tool can be tapped. Tests about the stamp must put the wanted
// picture on the card before they call ToTheStamp, which skips the earlier operations. Listeners
// that write to a test's local variables are disconnected before those variables go.
class InjectionsTest : public SceneFileTest<RavavevovoController> {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        LoadSceneFile("Ravavevovo");
    }
    // Which tool buttons can be tapped, in the panel's order.
    static std::vector<bool> TappableTools()
    {
        std::vector<bool> out;
        // The flags line up with the operations: at operations 0 to 3 the flag of the same index
        // is true, and from 4 on none is.
        for (auto& button : Scene()->instrumentsButtons)
            out.push_back(button->gameObject().GetComponent<Engine::UI::Button>()->IsInteractable());
        return out;
    }
    // Where the finger now shows, or nothing.
    static const GameObject* ShownFinger()
    {
        // A finger counts only if it still exists, is in use and is active in the hierarchy; the
        // first such one is returned.
        for (auto& ref : Qel::FingerManager::Fingers())
            if (auto* finger = ref.Get(); finger && !finger->isAvaliable() && finger->gameObject().ActiveInHierarchy())
                return &finger->gameObject();
        return nullptr;
    }
    static Engine::Collider2D& Trigger(const std::string& path)
    {
        // The object at the path must carry an AItemInjectionController with its trigger set,
        // since neither pointer is checked here.
        return *Object(path).GetComponent<AItemInjectionController>()->colliderTrigger;
    }
    static std::vector<Plasters*> Looks(const std::string& panel)
    {
        // Passing true asks for inactive children as well, so the looks are found even while their
        // panel is closed.
        return Object("Canvas/" + panel).GetComponentsInChildren<Plasters>(true);
    }
    // Up to the stamp: the card comes in and asks for its stamp.
    static void ToTheStamp()
    {
        // Relies on each event moving the index forward; if one did not, this loop would never
        // end.
        while (Scene()->OperationIndex() < static_cast<int>(Op::STAMP))
            AItemInjectionController::operationFinished.Raise();
        RunFor(4.5f);
    }
};

TEST_F(InjectionsTest, TheOperationsRunInOrderAndOnlyTheCurrentToolCanBeTapped)
{
    auto& scene = *Scene();
    EXPECT_EQ(scene.OperationIndex(), 0);
    EXPECT_EQ(TappableTools(), (std::vector<bool>{true, false, false, false}));

    // The cotton wool, rubbed on the patient until the bar is full, opens the injection.
    scene.OnButtonInventarPanelTap(Op::STERILIZATION);
    ASSERT_NE(scene.Patient(), nullptr);
    auto& cotton = Trigger("Cotton");
    // Switching the trigger on and reporting the contact by hand spares the test a real drag and a
    // physics step.
    cotton.SetEnabled(true);
    scene.Patient()->OnTriggerEnter2D(cotton);
    EXPECT_EQ(cotton.gameObject().Parent(), &scene.Patient()->gameObject());
    // At 1.5 s the 2 s bar is still short; the further second below makes 2.5 s and takes it past
    // the end.
    RunFor(1.5f);
    EXPECT_EQ(scene.OperationIndex(), 0) << "the bar takes 2 s";
    RunFor(1);
    EXPECT_EQ(scene.OperationIndex(), 1);
    EXPECT_EQ(TappableTools(), (std::vector<bool>{false, true, false, false}));

    // Starts at 2 because the full bar has already moved the scene to 1. The last two rows have no
    // tool, as the four tools belong to operations 0 to 3.
    for (auto [index, tools] : std::vector<std::pair<int, std::vector<bool>>>{{2, {false, false, true, false}},
                                                                              {3, {false, false, false, true}},
                                                                              {4, {false, false, false, false}},
                                                                              {5, {false, false, false, false}}}) {
        AItemInjectionController::operationFinished.Raise();
        EXPECT_EQ(scene.OperationIndex(), index);
        EXPECT_EQ(TappableTools(), tools) << "at operation " << index;
    }
}

TEST_F(InjectionsTest, OnlyTheNamedBottleTakesTheSyringeAndOnlyOnce)
{
    auto& tray = Object("Tray");
    // Comes before the search, which is made without the flag for inactive children and would
    // otherwise miss the bottles of a hidden tray.
    tray.SetActive(true);
    std::vector<TrayBottleController*> bottles = tray.GetComponentsInChildren<TrayBottleController>();
    ASSERT_EQ(bottles.size(), 9u);
    // Every colour the voice can name has its bottle.
    for (int n = RavavevovoController::firstColor; n <= RavavevovoController::lastColor; ++n)
        EXPECT_EQ(std::count_if(bottles.begin(), bottles.end(), [n](auto* b) { return b->colorIndex == n; }), 1);
    // Raised by hand in place of the random draw, so the test knows which bottle is wanted.
    RavavevovoController::randBottleColorSet.Raise(163);
    TrayBottleController *target = nullptr, *wrong = nullptr;
    // The count above found one bottle per colour, so target is set once, while wrong ends as the
    // last of the other eight.
    for (auto* b : bottles) (b->colorIndex == 163 ? target : wrong) = b;
    EXPECT_EQ(Scene()->TargetBottle(), &target->gameObject());

    auto& syringeObject = Object("Syringe");
    syringeObject.SetActive(true);
    auto& syringe = *syringeObject.GetComponent<MovableInjector>();
    auto* home = syringeObject.Parent();

    // A wrong bottle leaves it in the hand, and the release sends it back.
    syringe.OnStartDrag();
    // Read after the drag starts and before the syringe is moved. Local coordinates can be
    // compared later because the parent stays the same.
    auto before = syringeObject.LocalPosition();
    syringeObject.SetPosition(wrong->gameObject().Position());
    wrong->OnTriggerEnter2D(Trigger("Syringe"));
    EXPECT_EQ(syringeObject.Parent(), home);
    EXPECT_FALSE(syringe.colored);
    syringe.OnEndDrag();
    RunFor(1);
    EXPECT_NEAR(syringeObject.LocalPosition().x, before.x, 1e-3f);
    EXPECT_NEAR(syringeObject.LocalPosition().y, before.y, 1e-3f);

    // Same handler and same trigger as for the wrong bottle, so the bottle's colour alone has to
    // make the difference.
    target->OnTriggerEnter2D(Trigger("Syringe"));
    EXPECT_EQ(syringeObject.Parent(), &target->gameObject());
    EXPECT_TRUE(syringe.colored);

    // Filled and free again, no bottle takes it a second time.
    syringe.startFillAction = true;
    syringe.FinishOperationWithBottles();
    RunFor(0.5f);
    EXPECT_EQ(syringeObject.Parent(), nullptr);
    target->OnTriggerEnter2D(Trigger("Syringe"));
    EXPECT_EQ(syringeObject.Parent(), nullptr);
    // Asks the syringe directly, with the right bottle and the right colour, so the refusal can
    // only come from its having been filled already.
    EXPECT_FALSE(syringe.OnTrayBottleCollision(target->gameObject(), target->liquidColor));

    // The draw is random, so fifty tries sample the range; both ends are allowed.
    for (int i = 0; i < 50; ++i) {
        int n = Scene()->SetBottleColor();
        EXPECT_GE(n, RavavevovoController::firstColor);
        EXPECT_LE(n, RavavevovoController::lastColor);
    }
}

TEST_F(InjectionsTest, TheFirstTapOnALookLocksItsPanelSoTwoTapsMakeOneOperation)
{
    for (auto [panel, type] : {std::pair{"PlastersPanel", Op::PLASTER}, std::pair{"StickersPanel", Op::STICKER}}) {
        auto looks = Looks(panel);
        ASSERT_GE(looks.size(), 4u) << panel;
        int taps = 0;
        std::shared_ptr<Engine::Sprite> picked;
        auto connection = AButtonInjectionController::tapOnAuxiliaryPanelItem.Add(
            nullptr, [&](Op op, const std::shared_ptr<Engine::Sprite>& picture) {
                EXPECT_EQ(op, type);
                ++taps;
                picked = picture;
            });
        // Copied before the press, because using a look takes its picture away.
        auto expected = looks[1]->plasterImage->sprite;
        looks[1]->gameObject().GetComponent<Engine::UI::Button>()->Press();
        for (auto* look : looks)
            EXPECT_FALSE(look->gameObject().GetComponent<Engine::UI::Button>()->IsInteractable()) << panel;
        // Presses a look that was locked a moment ago; if it still answered, taps would reach 2
        // and one choice would finish two operations.
        looks[2]->gameObject().GetComponent<Engine::UI::Button>()->Press();
        RunFor(1);
        EXPECT_EQ(taps, 1) << panel;
        EXPECT_EQ(picked, expected) << panel;
        EXPECT_FALSE(looks[1]->plaster->ActiveSelf()) << "a used look's picture is gone";
        // The listener refers to variables of this round, so it has to go before the next panel
        // raises the same event.
        connection.Disconnect();
    }
}

TEST_F(InjectionsTest, TheStampHintShowsAtTheStampTheCardWants)
{
    auto* card = MainCardController::Instance();
    ASSERT_NE(card, nullptr);
    auto& slot = *card->stamp->GetComponent<StampController>();
    auto buttons = Scene()->stampButtons;
    ASSERT_GE(buttons.size(), 4u);
    // No stamp's name begins with another's, so one button answers each wish.
    for (auto& a : buttons)
        for (auto& b : buttons)
            if (a != b) { EXPECT_FALSE(Stamps::Matches(a->Picture().get(), b->Picture().get())); }

    auto wish = buttons[2]->Picture();
    // The wish goes on the card before the stamp operation begins. Button 2 is chosen so that a
    // search that simply took the first button would fail.
    slot.stampSpriteRenderer->sprite = wish;
    ToTheStamp();
    ASSERT_EQ(Scene()->TargetStamp(), &buttons[2]->gameObject());
    // Leaves time for the hint to appear, since the finger is not expected at once.
    RunFor(6);
    auto* finger = ShownFinger();
    ASSERT_NE(finger, nullptr) << "no stamp hint";
    auto aim = FingerHintController::HintPoint(buttons[2]->gameObject());
    // Compared with HintPoint, not with the button's own position, and within one unit.
    EXPECT_NEAR(finger->Position().x, aim.x, 1.0f);
    EXPECT_NEAR(finger->Position().y, aim.y, 1.0f);
}

TEST_F(InjectionsTest, AWrongStampFliesBackAndTheRightOneEndsTheVisit)
{
    auto& slot = *MainCardController::Instance()->stamp->GetComponent<StampController>();
    auto buttons = Scene()->stampButtons;
    // Button 0 is now the right answer, which makes button 3 below a wrong one.
    slot.stampSpriteRenderer->sprite = buttons[0]->Picture();
    ToTheStamp();
    int landed = 0;
    auto connection = StampController::stampInPos.Add(nullptr, [&] { ++landed; });

    buttons[3]->gameObject().GetComponent<Engine::UI::Button>()->Press();
    // Long enough for the flight there and back; only after it must the stamp be hidden and the
    // right button open to a tap again.
    RunFor(4);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(Scene()->OperationIndex(), static_cast<int>(Op::STAMP));
    EXPECT_FALSE(Object("FlyingStamp").ActiveSelf()) << "the wrong stamp went home";
    EXPECT_TRUE(buttons[0]->gameObject().GetComponent<Engine::UI::Button>()->IsInteractable());

    buttons[0]->gameObject().GetComponent<Engine::UI::Button>()->Press();
    RunFor(4);
    EXPECT_EQ(landed, 1);
    // One past STAMP: the landed stamp finishes the last operation.
    EXPECT_EQ(Scene()->OperationIndex(), 5);
    connection.Disconnect();
}

}  // namespace
