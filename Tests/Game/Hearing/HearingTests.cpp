// The hearing test: the draw of toys from those that remain, right and wrong answers through the
// slots, the ending that runs once, and the finger that stays away after the last answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingCharacter.h"
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingController.h"
#include "Game/Scripts/Examinations/TestingHearing/ToyHearingController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;

namespace {

// Build hands these out by toy number modulo eight, so lists of up to eight toys have no sound in
// common.
const char* const toySounds[] = {"hearing_drum", "hearing_trumpet", "hearing_bell",  "hearing_piano",
                                 "hearing_duck", "hearing_rattle",  "hearing_train", "hearing_guitar"};

// Builds a small hearing scene in code and plays it through the real touch event. Build sets up
// the scene and waits until the toys can be touched; tests then alternate Answer and UntilToysOn,
// and read the results from the counters and from the controller. The fixture can be torn down and
// set up again within one test.
class HearingTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Set before the audio and the language are started, so that both find the real content.
        Engine::Resources::SetRoots({ACORN_CONTENT_DIR});
        // The scene is paced by its lines and the toys' sounds.
        ASSERT_TRUE(Engine::AudioSystem::Install(Engine::AudioMode::Loopback));
        Qel::LocalizationManager::Initialize(std::make_shared<Qel::Localization::LocalizationResources>(),
                                             Languages::Language::English);
    }
    void TearDown() override
    {
        // The world goes first, while the audio system that its objects use is still installed.
        FrameworkTest::TearDown();
        Engine::AudioSystem::Uninstall();
    }

    // A scene with `toys` toys of the list and `slots` slots; it runs until the toys are on.
    void Build(int toys, int slots = 3, int cycles = 4)
    {
        // One test may build several scenes, so the results of the previous one are wiped here.
        rights = wrongs = finishes = exits = 0;
        sprites.clear();
        auto& state = GameObject::Create("GameState").AddComponent<MainGameController>();
        // The figure below is named with this same index, "Pers0".
        state.targetCharacterIndex = 0;
        state.SetGameModel();
        hints = &GameObject::Create("Hints").AddComponent<FingerHintController>();
        auto& holder = GameObject::Create("Characters");
        auto& figure = GameObject::Create("Pers0", &holder);
        // The figure starts asleep; by the end of the first frame the controller is expected to
        // have brought the patient on.
        figure.SetActive(false);
        patient = &figure.AddComponent<TestingHearingCharacter>();
        controller = &GameObject::Create("Controller").AddComponent<TestingHearingController>();
        controller->charactersHolder = &holder;
        // Everything the controller needs is filled in before the first frame runs, since its
        // start step works from these fields.
        controller->cyclesCount = cycles;
        for (int i = 0; i < toys; ++i) {
            sprites.push_back(std::make_shared<Engine::Sprite>());
            controller->allToysItems.push_back({sprites.back(), toySounds[i % 8]});
        }
        for (int i = 0; i < slots; ++i) {
            auto& object = GameObject::Create("Slot" + std::to_string(i));
            object.SetPosition({2.f * i, 0, 0});
            auto& slot = object.AddComponent<ToyHearingController>();
            slot.spriteRenderer = &object.AddComponent<Engine::SpriteRenderer>();
            slot.collider = &object.AddComponent<Engine::CircleCollider2D>();
            // A slot starts closed to touches, so an active one later means that the controller
            // has switched it on.
            slot.collider->SetEnabled(false);
            controller->toysControllers.emplace_back(&slot);
        }
        // Once the patient is on and listening, so that its reaction is on the figure when the
        // test hears of it.
        Frames(1);
        TestingHearingController::right.Add(nullptr, [this] {
            ++rights;
            reaction = patient->Track();
        });
        TestingHearingController::wrong.Add(nullptr, [this] {
            ++wrongs;
            reaction = patient->Track();
        });
        TestingHearingController::onFinish.Add(nullptr, [this] { ++finishes; });
        TestingHearingController::onFinishGoExit.Add(nullptr, [this] { ++exits; });
        UntilToysOn();
    }

    // The index is not checked here, so the -1 that WrongSlot may return must not be passed in.
    ToyHearingController& Slot(int i) { return *controller->toysControllers[static_cast<std::size_t>(i)]; }
    int SlotCount() const { return static_cast<int>(controller->toysControllers.size()); }
    const Engine::Sprite* Shown(int i) { return Slot(i).spriteRenderer->sprite.get(); }
    // Finds a toy by the address of its sprite, since the sprites are blank and differ in nothing
    // else. Gives -1 for a null sprite or one that is not in the list.
    int ToyIndex(const Engine::Sprite* sprite) const
    {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i].get() == sprite) return static_cast<int>(i);
        return -1;
    }
    bool AllOff()
    {
        for (int i = 0; i < SlotCount(); ++i)
            if (Slot(i).Active()) return false;
        return true;
    }
    // Slots without a toy are passed over, so this is also true when no slot has one. UntilToysOn
    // therefore asks as well that at least one slot is active.
    bool ToysOn()
    {
        for (int i = 0; i < SlotCount(); ++i)
            if (Slot(i).HasToy() && !Slot(i).Active()) return false;
        return true;
    }
    void UntilToysOn()
    {
        // The limit on frames makes a scene that never offers its toys fail in the checks that
        // follow instead of hanging. A finished test also ends the wait, as no more toys will
        // come.
        for (int frame = 0; frame < 1200 && !(ToysOn() && !AllOff()) && !controller->Finished(); ++frame) Frames(1);
    }
    // A finger on the slot, as the gesture library reports it.
    void Touch(int i)
    {
        Engine::Gesture gesture;
        gesture.picked = &Slot(i).gameObject();
        Engine::Gestures::touchStart.Raise(gesture);
    }
    void Answer(int i)
    {
        Touch(i);
        // The verdict comes a set delay after the touch; the extra 0.05 seconds puts the caller
        // just past it, before the next toys are on.
        RunFor(ToyHearingController::verdictDelay + 0.05f);
    }
    // Gives the first slot that holds a toy other than the target, or -1 when the target is the
    // only toy shown.
    int WrongSlot()
    {
        for (int i = 0; i < SlotCount(); ++i)
            if (i != controller->TargetSlot() && Slot(i).HasToy()) return i;
        return -1;
    }

    // These point at objects of the current world, so they hold only until TearDown; Build sets
    // them again.
    FingerHintController* hints = nullptr;
    TestingHearingCharacter* patient = nullptr;
    TestingHearingController* controller = nullptr;
    // Keeps the sprites alive for as long as the scene is tested, so that comparing their
    // addresses stays valid.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    int rights = 0, wrongs = 0, finishes = 0, exits = 0;
    // The patient's animation track at the moment of the last right or wrong verdict; it may have
    // moved on by the time a test looks.
    std::string reaction;
};

// The number of answers is the smaller of the toys and the cycles: three toys with four cycles
// close after three, and one toy with two cycles after one.
TEST_F(HearingTest, EachCycleDrawsAFreshTargetAndDistinctToysFromThoseThatRemain)
{
    struct Case {
        int toys, slots, cycles;
        int answered;  // right answers until the test closes
    };
    // A list shorter than the cycles or than the slots ends the test early instead of hanging it.
    const Case cases[] = {{8, 3, 4, 4}, {4, 3, 4, 4}, {3, 3, 4, 3}, {2, 3, 4, 2}, {1, 3, 2, 1}};
    for (const auto& c : cases) {
        // The framework has already set the fixture up once, so each case first takes down what is
        // there. The last case is left for the framework to take down.
        TearDown();
        SetUp();
        Build(c.toys, c.slots, c.cycles);
        std::set<int> targets;
        int answered = 0;
        // No case needs more than four answers, so the cap of ten only stops a test that would
        // never close.
        while (!controller->Finished() && answered < 10) {
            int target = controller->TargetToy();
            EXPECT_TRUE(targets.insert(target).second) << c.toys << " toys: a target came twice";
            EXPECT_EQ(ToyIndex(Shown(controller->TargetSlot())), target);
            EXPECT_TRUE(Slot(controller->TargetSlot()).isTarget);
            std::set<int> shown;
            int empty = 0;
            for (int i = 0; i < c.slots; ++i) {
                if (!Slot(i).HasToy()) {
                    ++empty;
                    EXPECT_FALSE(Slot(i).spriteRenderer->Enabled());
                    EXPECT_FALSE(Slot(i).Active()) << "an empty slot takes no touch";
                    continue;
                }
                EXPECT_TRUE(shown.insert(ToyIndex(Shown(i))).second) << c.toys << " toys: a toy shown twice";
                EXPECT_EQ(Slot(i).isTarget, i == controller->TargetSlot());
            }
            // Counted from the whole list, not from the toys still to be asked about. Two toys in
            // three slots always leave one empty, while three toys leave none even in the third
            // cycle, so toys that were targets earlier still fill the other slots.
            EXPECT_EQ(empty, std::max(0, c.slots - c.toys));
            Answer(controller->TargetSlot());
            ++answered;
            // Returns at once after the last answer, because the controller is then finished.
            UntilToysOn();
        }
        EXPECT_EQ(answered, c.answered) << c.toys << " toys";
        EXPECT_EQ(controller->TargetsSoFar().size(), static_cast<std::size_t>(c.answered));
        // Zoomed out, the closing line, then the card.
        RunFor(5);
        EXPECT_TRUE(controller->Ending()) << c.toys << " toys";
        EXPECT_EQ(finishes, 1);
    }
}

// Touches a wrong toy and then the right one before the verdict is out. Only the first touch may
// count, so the result is one wrong answer and no right one, with the same target, slot and
// sprites as before.
TEST_F(HearingTest, AWrongAnswerKeepsTheToysAndTheSoundAndARightOneMovesOn)
{
    Build(8);
    int target = controller->TargetToy();
    int slot = controller->TargetSlot();
    const auto& sound = controller->allToysItems[static_cast<std::size_t>(target)].toyAudio;
    std::vector<const Engine::Sprite*> before;
    before.reserve(SlotCount());
    // Remembers the sprite in each slot, to show later that a wrong answer does not deal the toys
    // again.
    for (int i = 0; i < SlotCount(); ++i) before.push_back(Shown(i));

    int miss = WrongSlot();
    Touch(miss);
    EXPECT_TRUE(AllOff()) << "a second tap before the verdict cannot count";
    Touch(slot);
    RunFor(ToyHearingController::verdictDelay + 0.05f);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(rights, 0);
    EXPECT_EQ(reaction, "sad");
    EXPECT_TRUE(ToysOn()) << "the toys take a touch again at once";
    EXPECT_FALSE(Qel::AudioController::IsSoundPlaying(sound, Qel::StreamGroup::VOICE)) << "no replay";
    EXPECT_EQ(controller->TargetToy(), target);
    EXPECT_EQ(controller->TargetSlot(), slot);
    for (int i = 0; i < SlotCount(); ++i) EXPECT_EQ(Shown(i), before[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(hints->IsWaiting()) << "the finger comes to the right toy";

    Answer(slot);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(reaction, "joy");
    // Certain to differ, since a toy that has been the target is not drawn as one again.
    EXPECT_NE(controller->TargetToy(), target);
    EXPECT_TRUE(AllOff()) << "the toys wait for the next sound";
    UntilToysOn();
    EXPECT_TRUE(ToysOn());
}

// Plays the default four cycles with one miss, then pushes at the ending from outside to see that
// nothing in it happens twice.
TEST_F(HearingTest, TheLastAnswerAsksForNoHintAndTheEndingRunsOnce)
{
    Build(8);
    for (int answer = 0; answer < 4; ++answer) {
        // A miss on the way changes nothing of the count.
        if (answer == 1) Answer(WrongSlot());
        Answer(controller->TargetSlot());
        // After the fourth right answer there is no next cycle, so neither a hint nor new toys may
        // be waited for.
        if (answer < 3) {
            EXPECT_TRUE(hints->IsWaiting());
            UntilToysOn();
        }
    }
    EXPECT_TRUE(controller->Finished());
    EXPECT_EQ(rights, 3) << "the fourth answer cheers through the ending, not through right";
    EXPECT_EQ(wrongs, 1);
    // The earlier answers left the finger waiting, so the last one has to call it off.
    EXPECT_FALSE(hints->IsWaiting());
    EXPECT_EQ(hints->Playing(), nullptr);

    // A verdict arriving now, or a second call of the ending, changes nothing.
    ToyHearingController::tapOn.Raise(true);
    // The ending begins some time after the last answer, so it is awaited here, with a limit on
    // the frames.
    for (int frame = 0; frame < 600 && !controller->Ending(); ++frame) Frames(1);
    EXPECT_TRUE(controller->Ending());
    // The ending is already under way, so both calls must be ignored; the single finish and exit
    // counted below show it.
    controller->Final();
    controller->Final();
    // The card has left and the patient is on its way; the next scene is not asked for yet.
    RunFor(ExaminationEnding::markDelay + ExaminationEnding::cardLeaveDelay + 0.5f);
    EXPECT_FALSE(hints->IsWaiting());
    EXPECT_EQ(hints->Playing(), nullptr);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(rights, 3);
    // The patient is already leaving, so the repeated calls have not stopped it or put it back to
    // an earlier reaction.
    EXPECT_EQ(patient->Track(), "walk");
}

// Sets the game model once for each variant; `list` only counts the rounds. Each model has to hold
// exactly one of the two examinations, and the next scene has to be the one that belongs to it.
TEST_F(HearingTest, TheTestLeadsToTheExaminationOfThePatientsList)
{
    auto& state = GameObject::Create("GameState").AddComponent<MainGameController>();
    // NextScene is static and takes no argument, so it has to find this state object by itself; a
    // frame is run first to let the object start.
    Frames(1);
    for (int list = 1; list <= MainGameController::variantCount; ++list) {
        state.SetGameModel();
        bool stethoscope = state.HasExamination(DiagnosticsTypes::STETHOSCOPE);
        // Comparing the two answers for inequality demands exactly one of them: both or neither
        // would fail.
        EXPECT_NE(stethoscope, state.HasExamination(DiagnosticsTypes::TEMPERATURE));
        EXPECT_EQ(TestingHearingController::NextScene(),
                  stethoscope ? Scenes::Stethoscope : Scenes::MeasurementTemperature);
    }
}

}  // namespace
