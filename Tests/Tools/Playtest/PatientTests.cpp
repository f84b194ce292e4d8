// A scene opened alone finds the state the reception would have left: the patient, its list, the card.

#include <gtest/gtest.h>

#include "Engine/Graphics/GraphicsSystem.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Tests/Framework/FrameworkFixture.h"
#include "Tools/Playtest/Patient.h"

namespace {

class PatientTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Resources::SetRoots({root / "content", ACORN_TEST_BAKED_CONTENT, ACORN_TEST_SOURCE_CONTENT});
        Engine::Graphics::RegisterResources();
    }
};

TEST_F(PatientTest, EachPatientMeetsItsListAndTheHomePatientsAreAllChecked)
{
    struct Case {
        int patient, list, home;
    };
    for (auto [patient, list, home] : {Case{0, 1, 0}, Case{3, 4, 0}, Case{5, 2, 1}}) {
        SCOPED_TRACE(patient);
        std::string error;
        ASSERT_TRUE(Playtest::PreparePatient(patient, error)) << error;
        Frames(1);
        auto* state = Game::MainGameController::Instance();
        ASSERT_NE(state, nullptr);
        ASSERT_NE(Game::MainCardController::Instance(), nullptr);
        EXPECT_EQ(state->targetCharacterIndex, patient);
        EXPECT_FALSE(state->isFirstStart);
        EXPECT_EQ(state->currentDiagnosticsTypesVariants, &state->Variant(list));
        if (patient >= 4) { EXPECT_EQ(state->targetInHomeCharacterIndex, home); }
        // The next case starts from a fresh state, as a new run would.
        Engine::Destroy(state->gameObject());
        Engine::Destroy(Game::MainCardController::Instance()->gameObject());
        Frames(1);
    }
    // The card's check marks sound; these tests run with no audio engine.
    for (auto& line : LinesAt(Engine::LogLevel::Error))
        if (line.find("no audio engine runs") == std::string::npos) ADD_FAILURE() << line;
}

TEST_F(PatientTest, APatientNobodyKnowsIsRefused)
{
    std::string error;
    EXPECT_FALSE(Playtest::PreparePatient(7, error));
    EXPECT_EQ(error, "there is no patient 7 (0 to 3 at the reception, 4 to 6 at home)");
    EXPECT_EQ(Game::MainGameController::Instance(), nullptr) << "nothing was made";
}

}  // namespace
