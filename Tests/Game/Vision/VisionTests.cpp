// The vision test: rows up and down, the plates each once, the answer hint, the pointer that
// arrives late, and the ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Interface/Button.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/TestingVision/ButtonSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/CircleRotation.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElement.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismTable.h"
#include "Game/Scripts/Examinations/TestingVision/SoundSymbol.h"
#include "Game/Scripts/Examinations/TestingVision/Table.h"
#include "Game/Scripts/Examinations/TestingVision/TableOnWall.h"
#include "Game/Scripts/Examinations/TestingVision/TestingVisionCharacter.h"
#include "Game/Scripts/Examinations/TestingVision/TestingVisionController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Game;
using Engine::GameObject;
using T = DaltonismElementsTypes;
namespace fs = std::filesystem;

namespace {

// Builds a small vision test by hand: one chart of five rows, five answer buttons and no plates.
// SetUp runs no frame, so a test can still add plates with AddPlate and sound files with Voice;
// ChooseChart then starts the controller and brings it to the first target. From there Answer
// plays one full turn, while Tap only presses, for tests that look at what happens before the
// pointer arrives.
class VisionTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(Engine::AudioSystem::Install(Engine::AudioMode::Loopback));
        GameObject::Create("GameState").AddComponent<MainGameController>().targetCharacterIndex = 0;
        hint = &GameObject::Create("Hints").AddComponent<FingerHintController>();
        auto& holder = GameObject::Create("Characters");
        GameObject::Create("Pers0", &holder).AddComponent<TestingVisionCharacter>();

        auto& wall = GameObject::Create("Wall");
        wall.SetPosition({0, 9, 0});
        auto& onWall = GameObject::Create("Chart", &wall).AddComponent<TableOnWall>();

        auto& templates = GameObject::Create("Templates");
        auto& chartObject = GameObject::Create("Chart", &templates);
        // The template is switched off before its component and symbols are added, so it stays a
        // pattern and is not itself a chart in play.
        chartObject.SetActive(false);
        auto& chart = chartObject.AddComponent<Table>();
        // The array holds five rows, so Table::rows must not be larger than that.
        std::vector<Engine::Ref<GameObject>>* rows[] = {&chart.row1, &chart.row2, &chart.row3, &chart.row4,
                                                        &chart.row5};
        // With r / 2 in whole numbers the rows get 3, 3, 4, 4 and 5 symbols, so the last one needs
        // all five buttons. The names carry the row, as in a1, b1, c1 and then a2, which keeps
        // them unique over the chart.
        for (int r = 0; r < Table::rows; ++r)
            for (int i = 0; i < 3 + r / 2; ++i) {
                auto& symbol = GameObject::Create(std::string(1, static_cast<char>('a' + i)) + std::to_string(r + 1),
                                                  &chartObject);
                symbol.SetLocalPosition({static_cast<float>(i), static_cast<float>(-r), 0});
                symbol.AddComponent<SoundSymbol>().nameSound = "vis_" + symbol.Name();
                rows[r]->push_back(&symbol);
            }

        controller = &GameObject::Create("Controller").AddComponent<TestingVisionController>();
        controller->charactersHolder = &holder;
        controller->tablesOnWall = {&onWall};
        controller->tablesOnWallHolder = &wall;
        controller->tablesTemplates = {&chart};
        for (int i = 0; i < 5; ++i) {
            auto& object = GameObject::Create("Button" + std::to_string(i));
            object.AddComponent<Engine::UI::Button>();
            controller->buttons.emplace_back(&object.AddComponent<ButtonSymbol>());
        }
        auto& ring = GameObject::Create("Ring");
        controller->circleController = &ring.AddComponent<CircleRotation>();
        controller->pointer = &GameObject::Create("Pointer");
        controller->tableInstantiatePos = &GameObject::Create("Place");
        templatesRoot = &templates;

        // These listeners count what the controller announces. They run inside the raise, so a
        // counter can be compared right after a tap.
        TestingVisionController::right.Add(nullptr, [this] { ++rights; });
        TestingVisionController::wrong.Add(nullptr, [this] { ++wrongs; });
        TestingVisionController::onFinish.Add(nullptr, [this] { ++finishes; });
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        // Audio was installed after the base was set up, so it is taken down after the base has
        // been torn down and is still there while the base cleans up.
        Engine::AudioSystem::Uninstall();
    }

    // A plate template with figures of these kinds.
    void AddPlate(std::vector<T> kinds)
    {
        // The number in the name is the plate's place in the template list, the same kind of
        // number that ShownPlates gives.
        auto& object =
            GameObject::Create("Plate" + std::to_string(controller->daltonismTablesTemplates.size()), templatesRoot);
        object.SetActive(false);
        auto& plate = object.AddComponent<DaltonismTable>();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto& figure = GameObject::Create("Figure" + std::to_string(i), &object);
            // Collider and animator start switched off, so a figure that takes touches or swings
            // later does so because the controller turned it on.
            figure.AddComponent<Engine::BoxCollider2D>().SetEnabled(false);
            figure.AddComponent<Engine::Animator>().SetEnabled(false);
            auto& element = figure.AddComponent<DaltonismElement>();
            element.itemData = {kinds[i], "vis_find_" + std::to_string(i)};
            plate.elements.emplace_back(&element);
        }
        controller->daltonismTablesTemplates.emplace_back(&plate);
    }
    // The line `name` lasts as long as a real line of the game.
    void Voice(const std::string& name)
    {
        auto to = root / "content" / "Sounds" / "NonLanguage" / (name + ".ogg");
        fs::create_directories(to.parent_path());
        // The file goes into the test's own content root. copy_file throws when the target exists,
        // so a test may ask for a name once, and it has to do so before the line is played.
        fs::copy_file(fs::path(ACORN_CONTENT_DIR) / "Sounds" / "MultiLanguage" / "English" / "6wj-44.ogg", to);
    }
    // Through the start and the choice of the chart, until the pointer is on the first target.
    void ChooseChart()
    {
        Frames(3);
        RunFor(TestingVisionController::wallChartsSeconds + 0.1f);
        // The wall chart and the template are both called "Chart", and this name is what links the
        // tap to the template.
        TableOnWall::tapOn.Raise("Chart");
        ASSERT_NE(controller->Chart(), nullptr);
        WaitForPointer();
    }
    // The extra 0.2 seconds lets the pointer's arrival be handled before the test goes on.
    void WaitForPointer() { RunFor(TestingVisionController::pointerSeconds + 0.2f); }
    std::string Target() const { return controller->Chart()->Target()->Name(); }
    ButtonSymbol* ButtonFor(const std::string& name) const
    {
        // Hidden buttons are passed over, since rows with fewer than five symbols leave some
        // unused and such a button may still carry a name from another row.
        for (auto& b : controller->buttons)
            if (b->gameObject().ActiveSelf() && b->nameSymbol == name) return b.Get();
        return nullptr;
    }
    std::string AnyWrong() const
    {
        // The first visible button that is not the target will do; each row has at least three
        // symbols, so there is one.
        for (auto& b : controller->buttons)
            if (b->gameObject().ActiveSelf() && b->nameSymbol != Target()) return b->nameSymbol;
        return {};
    }
    // A child's tap: it counts only on a button that takes touches.
    void Tap(const std::string& name)
    {
        auto* button = ButtonFor(name);
        ASSERT_NE(button, nullptr) << name;
        // Action is called directly, so the check a real touch would meet is made here. On a
        // button that is off, the tap does nothing and the test does not fail.
        if (button->Interactable()) button->Action();
    }
    void Answer(bool right)
    {
        Tap(right ? Target() : AnyWrong());
        // A few frames let the controller take the answer in, and the wait then brings the pointer
        // to the next target, so the next Answer finds the buttons on.
        Frames(4);
        WaitForPointer();
    }
    // The hint shown or waiting, and where it points.
    bool HintAsked() const { return hint->IsWaiting() || hint->Playing(); }

    FingerHintController* hint = nullptr;
    TestingVisionController* controller = nullptr;
    GameObject* templatesRoot = nullptr;
    int rights = 0, wrongs = 0, finishes = 0;
};

TEST_F(VisionTest, RightAnswersClimbTheRowsAndWrongOnesStepBackButNeverBelowTheFirst)
{
    ChooseChart();
    EXPECT_EQ(controller->RowNumber(), 1);
    Answer(false);
    EXPECT_EQ(controller->RowNumber(), 1);
    EXPECT_EQ(wrongs, 0) << "a miss on the first row is not sad";

    struct Case {
        bool right;
        int row;
    };
    // The rows go 1, 2, 3, 2, 3, 4. That makes four right answers and one wrong one, as the
    // first-row miss above is not counted.
    for (auto [right, row] : {Case{true, 2}, Case{true, 3}, Case{false, 2}, Case{true, 3}, Case{true, 4}}) {
        Answer(right);
        EXPECT_EQ(controller->RowNumber(), row);
        EXPECT_EQ(controller->circleController->gameObject().LocalScale().x, CircleRotation::ScaleOf(row));
        // The buttons show the current row, one a symbol.
        auto& symbols = controller->Chart()->Row(row);
        // On row 2, with three symbols, buttons 0 to 2 are shown; on rows 3 and 4, with four, only
        // the last button is hidden.
        for (std::size_t i = 0; i < controller->buttons.size(); ++i)
            EXPECT_EQ(controller->buttons[i]->gameObject().ActiveSelf(), i < symbols.size());
    }
    EXPECT_EQ(rights, 4);
    EXPECT_EQ(wrongs, 1);
}

// Taps the kinds of the shown plate in turn until one is right; gives how many were wrong.
int FindFigure(DaltonismTable& plate, int& rights)
{
    int before = rights, misses = 0;
    for (auto kind : plate.GetElementsTypes()) {
        DaltonismElement::tapOn.Raise(kind);
        if (rights > before) break;
        ++misses;
    }
    return misses;
}

TEST_F(VisionTest, TheRightAnswerOnTheLastRowEndsTheChartWithoutACheerAndThePlatesComeOnceEach)
{
    AddPlate({T::TRIANGLE, T::CIRCLE});
    AddPlate({T::TWO, T::FIVE});
    AddPlate({T::SQUARE});
    ChooseChart();
    for (int i = 0; i < 4; ++i) Answer(true);
    ASSERT_EQ(controller->RowNumber(), 5);
    // The four cheers so far are wiped out, so that the check below sees the fifth answer alone.
    rights = 0;
    Answer(true);
    EXPECT_EQ(rights, 0) << "the fifth row's answer raises no cheer";
    EXPECT_EQ(controller->Chart(), nullptr);

    for (std::size_t shown = 1; shown <= 3; ++shown) {
        RunFor(0.8f);
        auto* plate = controller->Plate();
        ASSERT_NE(plate, nullptr);
        ASSERT_EQ(controller->ShownPlates().size(), shown);
        for (auto& e : plate->elements) EXPECT_TRUE(e->Active()) << "the figures take touches once asked for";
        int wrongBefore = wrongs;
        int misses = FindFigure(*plate, rights);
        // Each miss must have raised `wrong` once. The plate with a single square allows no miss
        // at all.
        EXPECT_EQ(misses, wrongs - wrongBefore);
        // Found: its figures stop taking touches, and a late tap changes nothing.
        for (auto& e : plate->elements) EXPECT_FALSE(e->Active());
        int rightsNow = rights;
        for (auto kind : plate->GetElementsTypes()) DaltonismElement::tapOn.Raise(kind);
        EXPECT_EQ(rights, rightsNow);
    }
    // The plates come in a drawn order, so a copy is sorted; being equal to 0, 1, 2 then means
    // that each came once.
    auto shown = controller->ShownPlates();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    RunFor(1.5f);
    EXPECT_EQ(controller->Plate(), nullptr);
    EXPECT_EQ(finishes, 1);
}

TEST_F(VisionTest, WrongFiguresMayBeTappedAgainAndEveryFigureOfTheNamedKindSwings)
{
    AddPlate({T::SQUARE, T::CIRCLE, T::SQUARE});
    ChooseChart();
    for (int i = 0; i < 5; ++i) Answer(true);
    RunFor(0.8f);
    auto* plate = controller->Plate();
    ASSERT_NE(plate, nullptr);
    // Which kind the voice named is the controller's draw: try circle first, then square.
    int before = rights;
    DaltonismElement::tapOn.Raise(T::CIRCLE);
    auto target = T::CIRCLE;
    // If the square was named, circle is tapped twice, which makes `wrongs` 2 as the chart was
    // passed without a mistake, and then square is right. If the circle was named, the first tap
    // has already ended the plate.
    if (rights == before) {
        DaltonismElement::tapOn.Raise(T::CIRCLE);
        EXPECT_EQ(wrongs, 2) << "a wrong figure stays tappable";
        EXPECT_EQ(controller->Plate(), plate);
        DaltonismElement::tapOn.Raise(T::SQUARE);
        target = T::SQUARE;
    }
    ASSERT_EQ(rights, before + 1);
    for (auto& e : plate->elements) {
        // For a named square both squares swing and the circle stays still; for a named circle it
        // alone swings.
        EXPECT_EQ(e->Animating(), e->GetElementType() == target);
        EXPECT_FALSE(e->Active());
    }
}

TEST_F(VisionTest, AnAnswerDropsTheHintStillToComeAndAMissOnTheFirstRowBringsItBack)
{
    ChooseChart();
    // A wrong answer on the second row, a second after the pointer arrived: the hint asked for
    // the old target must never show.
    Answer(true);
    ASSERT_EQ(controller->RowNumber(), 2);
    RunFor(1);
    Tap(AnyWrong());
    Frames(4);
    ASSERT_EQ(controller->RowNumber(), 1);
    // The old hint's delay began over a second before the tap, so it would have come by now. The
    // new one is not due yet, since its delay starts when the pointer reaches the new target.
    RunFor(TestingVisionController::answerHintDelay - 0.5f);
    EXPECT_FALSE(HintAsked()) << "the old target's hint came after the answer";
    // Together with the wait above this is pointerSeconds + answerHintDelay + 0.5 after the tap,
    // half a second past the time the new hint is due.
    RunFor(TestingVisionController::pointerSeconds + 1);
    ASSERT_TRUE(HintAsked());
    ASSERT_NE(controller->TargetButton(), nullptr);
    EXPECT_EQ(controller->TargetButton()->nameSymbol, Target());

    // A miss on the first row takes the finger away and it comes back for the same target.
    Tap(AnyWrong());
    Frames(2);
    EXPECT_FALSE(HintAsked());
    // The target stays the same, so the pointer has no way to go and the hint's own delay is
    // enough.
    RunFor(TestingVisionController::answerHintDelay + 0.2f);
    EXPECT_TRUE(HintAsked());
    EXPECT_EQ(controller->RowNumber(), 1);
}

TEST_F(VisionTest, APointerArrivingAfterARightAnswerLeavesTheButtonsOffSoNoTargetCountsTwice)
{
    // The praise is one of these three lines, so all of them need a real length for it to be still
    // playing when the pointer arrives.
    for (auto* line : {"6wj-115", "6wj-116", "6wj-117"}) Voice(line);
    ChooseChart();
    Answer(true);
    ASSERT_EQ(controller->RowNumber(), 2);
    // The buttons must take touches again by the end of this wait, or the tap below would do
    // nothing and the row would stay at 2.
    RunFor(3);
    // Wrong on row 2: the row drops and the pointer sets off for a new target; the child finds it
    // before the pointer gets there.
    Tap(AnyWrong());
    Frames(4);
    ASSERT_EQ(controller->RowNumber(), 1);
    Tap(Target());
    Frames(1);
    ASSERT_EQ(controller->RowNumber(), 2);
    // The pointer arrives while the praise still plays.
    WaitForPointer();
    // The checks below mean something only while the praise is playing, so the test stops here if
    // it is not.
    ASSERT_TRUE(Qel::AudioController::IsSoundPlaying("6wj-115", Qel::StreamGroup::VOICE) ||
                Qel::AudioController::IsSoundPlaying("6wj-116", Qel::StreamGroup::VOICE) ||
                Qel::AudioController::IsSoundPlaying("6wj-117", Qel::StreamGroup::VOICE));
    for (auto& b : controller->buttons) EXPECT_FALSE(b->Interactable());
    Tap(Target());
    Frames(2);
    EXPECT_EQ(controller->RowNumber(), 2) << "the same target counted twice";
    // A right tap on the same target while its praise plays does nothing either.
    ButtonSymbol::tapOn.Raise(Target());
    EXPECT_EQ(controller->RowNumber(), 2);
}

TEST_F(VisionTest, WithoutPlatesTheEndingFollowsTheChartAndRunsOnce)
{
    ChooseChart();
    for (int i = 0; i < 5; ++i) Answer(true);
    RunFor(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(controller->Ending());
    // The ending has already run by itself, so neither of these calls may raise onFinish again.
    controller->Final();
    controller->Final();
    EXPECT_EQ(finishes, 1);
}

}  // namespace
