// The cabinet base's choice of the patient figure and the shared instrument base's moves.

#include <gtest/gtest.h>

#include "../../Framework/FrameworkFixture.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Cabinet/ICharacter.h"
#include "Game/Scripts/Injection/AItemInjectionController.h"
#include "Game/Scripts/State/MainGameController.h"

using namespace Game;

namespace {
// Smallest component that answers ICharacter. The index is a plain field, so a test gives a figure
// its patient number after adding the component.
class TestCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(TestCharacter, Engine::Component)
public:
    int index = 0;
    int GetIndex() const override { return index; }
};
}  // namespace

class CabinetTest : public FrameworkTest {
protected:
    // Builds a holder with one figure per index, each named after its index: {0, 1, 2} gives
    // Pers0, Pers1 and Pers2, so a returned figure's name tells which patient was chosen.
    ACabinetController& Cabinet(std::initializer_list<int> indices)
    {
        auto& holder = Engine::GameObject::Create("Characters");
        for (int i : indices) {
            auto& figure = Engine::GameObject::Create("Pers" + std::to_string(i), &holder);
            figure.AddComponent<TestCharacter>().index = i;
            // Figures start switched off, so one found active later was switched on by
            // SetCharacter.
            figure.SetActive(false);
        }
        auto& cabinet = Engine::GameObject::Create("Controller").AddComponent<ACabinetController>();
        // The holder must be set first: it is the controller's only link to the figures made
        // above.
        cabinet.charactersHolder = &holder;
        cabinet.GetCharacters();
        return cabinet;
    }
};

TEST_F(CabinetTest, TheCurrentPatientsFigureIsSwitchedOnAndAMissingOneIsAnError)
{
    auto& cabinet = Cabinet({0, 1, 2});
    // No game state: nothing to choose from, and no complaint.
    EXPECT_FALSE(cabinet.SetCharacter());
    EXPECT_TRUE(LinesAt(Engine::LogLevel::Error).empty());

    auto& state = Engine::GameObject::Create("GameState").AddComponent<MainGameController>();
    state.targetCharacterIndex = 2;
    auto figure = cabinet.SetCharacter();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->Name(), "Pers2");
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_FALSE(cabinet.characters[0]->ActiveSelf());
    EXPECT_FALSE(cabinet.characters[1]->ActiveSelf());

    // No figure carries index 7, so the result is empty and the error names the patient asked for.
    state.targetCharacterIndex = 7;
    EXPECT_FALSE(cabinet.SetCharacter());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "no figure for patient 7"));
    // Figure 2 was switched on by the earlier call and is left out here; the other two must still
    // be off.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(cabinet.characters[static_cast<std::size_t>(i)]->ActiveSelf());
}

class InstrumentTest : public FrameworkTest {
protected:
    // The object stands at its place before the component is added, so the component never sees it
    // anywhere else. That place is the home the tests expect it to fly back to.
    AItemInjectionController& Instrument(Engine::Vec3 at)
    {
        auto& object = Engine::GameObject::Create("Cotton");
        object.SetPosition(at);
        return object.AddComponent<AItemInjectionController>();
    }
};

// The drop is 4 units from home (x 5 to x 1). Being at 3 after 0.1 seconds means 20 units a
// second, so the whole way takes 0.2 seconds and the item is home by 0.22. Dragging is refused
// until then.
TEST_F(InstrumentTest, ADropReturnsLinearlyAtTheReturnSpeedAndOnlyThenMayBeDraggedAgain)
{
    auto& item = Instrument({1, 0, 0});
    item.OnStartDrag();
    item.gameObject().SetLocalPosition({5, 0, 0});
    item.OnEndDrag();
    EXPECT_FALSE(item.CanDrag());
    RunFor(0.1f);
    EXPECT_NEAR(item.gameObject().Position().x, 3, 0.1f);
    RunFor(0.12f);
    EXPECT_FLOAT_EQ(item.gameObject().Position().x, 1);
    EXPECT_TRUE(item.CanDrag());
}

TEST_F(InstrumentTest, FinishingAnnouncesBeforeFlyingHomeAndHides)
{
    auto& item = Instrument({0, 0, 0});
    item.gameObject().SetPosition({2, 0, 0});
    Engine::Vec3 whenHeard{};
    // The listener notes where the item is at the moment of the announcement. A 2 shows that the
    // flight had not begun; had it come after the flight, it would read 0.
    AItemInjectionController::operationFinished.Add(nullptr, [&] { whenHeard = item.gameObject().Position(); });
    item.FinishOperationAction();
    EXPECT_FLOAT_EQ(whenHeard.x, 2);
    RunFor(0.15f);
    EXPECT_FALSE(item.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(item.gameObject().Position().x, 0);
}

TEST_F(InstrumentTest, AGrabWhileGrowingOrFlyingKeepsTheRestingScaleAndPlace)
{
    auto& item = Instrument({0, 0, 0});
    item.gameObject().SetLocalScale({0, 0, 0});
    item.StartOperationAction();
    RunFor(0.1f);
    // Guards the test itself: if the growth were already over, the grab below would not interrupt
    // anything.
    ASSERT_LT(item.gameObject().LocalScale().x, 0.9f);
    item.OnStartDrag();
    // The grab must remember the full scale of 1, not the partly grown one; otherwise the item
    // would stay small after the drop.
    EXPECT_FLOAT_EQ(item.startScale.x, 1);
    item.gameObject().SetLocalPosition({3, 3, 0});
    item.OnEndDrag();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(item.gameObject().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(item.gameObject().Position().x, 0);
}
