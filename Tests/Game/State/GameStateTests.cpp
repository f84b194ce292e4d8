// The game state across scene loads and runs: the list rotation, the single instance and the two
// saved values.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../Framework/FrameworkFixture.h"
#include "Engine/Device/Device.h"
#include "Engine/World/Scene.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Game/Scripts/State/PlayerPrefsSaver.h"

using namespace Game;
using D = DiagnosticsTypes;

// The tests run against two generated scenes that each carry a state object, so loading one after
// the other brings a second copy next to the instance kept from the first. SetUp writes the
// scenes, Load switches and steps frames, and Restart drops the world and the preferences in
// memory, so that the next Load has to take the values from the file. Most of the state is
// expected to last through scene loads, but only the two stored indices through a restart.
class GameStateTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Each scene carries the state object, as the game's scenes may.
        for (auto name : {"First", "Second"})
            WriteContent(std::string("Scenes/") + name + ".xml",
                         "<scene>\n"
                         "  <object name=\"GameState\">\n"
                         "    <MainGameController/>\n"
                         "    <PlayerPrefsSaver/>\n"
                         "    <object name=\"Beside\"/>\n"
                         "  </object>\n"
                         "  <object name=\"In" +
                             std::string(name) +
                             "\"/>\n"
                             "</scene>\n");
        WriteContent("Scenes/BuildList.txt", "InitScene\nFirst\nSecond\n");
    }
    static void Load(const char* scene)
    {
        Engine::SceneManager::LoadScene(scene);
        // The load gets two frames to take effect before the caller looks at the instance.
        Frames(2);
    }
    // Ends the run as quitting does and forgets everything but the files.
    static void Restart()
    {
        // The world goes first: objects torn down after the reset could put values back into the
        // emptied preferences.
        Engine::World::Shutdown();
        Engine::Preferences::Reset();
    }
    std::string PreferencesFile() const
    {
        // A file that is missing or empty gives an empty string, so a search for a key in it fails
        // the test.
        std::ifstream in(Engine::Preferences::FilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(GameStateTest, FreshInstallStartsAtPatientZeroSkinOneAndListOne)
{
    // Asking for the instance does not create one; it comes with the component in a loaded scene.
    EXPECT_EQ(MainGameController::Instance(), nullptr);
    Load("First");
    auto* state = MainGameController::Instance();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isFirstStart);
    EXPECT_EQ(state->indexPers, 0);
    EXPECT_EQ(state->indexTelega, 1);
    EXPECT_TRUE(state->GetGameModel().empty());
    // Index 0 means that no list has been chosen yet; the first SetGameModel moves on to list 1.
    EXPECT_EQ(state->IndexVariant(), 0);
    state->SetGameModel();
    EXPECT_EQ(std::vector<D>(state->GetGameModel().begin(), state->GetGameModel().end()),
              (std::vector<D>{D::WEIGHT, D::HEIGHT, D::HEARING, D::STETHOSCOPE, D::INJECTION}));
    EXPECT_EQ(state->currentDiagnosticsTypesVariants, &state->Variant(1));
}

TEST_F(GameStateTest, ListsRotateAfterVisitsAndADetourKeepsTheList)
{
    Load("First");
    auto& state = *MainGameController::Instance();
    // Every list holds exactly one of each pair the scenes branch on.
    for (int n = 1; n <= MainGameController::variantCount; ++n) {
        state.SetGameModel();
        EXPECT_EQ(state.IndexVariant(), n);
        EXPECT_EQ(state.currentDiagnosticsTypesVariants, &state.Variant(n));
        // Comparing two flags for inequality demands exactly one of them: list 1 holds HEARING but
        // not VISION, and STETHOSCOPE but not TEMPERATURE.
        EXPECT_NE(state.HasExamination(D::HEARING), state.HasExamination(D::VISION)) << n;
        EXPECT_NE(state.HasExamination(D::STETHOSCOPE), state.HasExamination(D::TEMPERATURE)) << n;
    }
    EXPECT_TRUE(state.HasExamination(D::VISION));  // list 4
    // Advancing past list 4 leads back to 1 and not to the unset 0.
    state.SetGameModel();
    EXPECT_EQ(state.IndexVariant(), 1);

    // The reception starts (list 2), the child goes to the exercises, the reception starts again.
    state.SetGameModel();
    // Only the index steps back, from 2 to 1, while the current list stays list 2. The next
    // SetGameModel then advances to 2 again, so the detour costs no list.
    state.DecrementIndexVariants();
    EXPECT_EQ(state.currentDiagnosticsTypesVariants, &state.Variant(2));
    state.SetGameModel();
    EXPECT_EQ(state.IndexVariant(), 2);

    state.IncrementIndexVariants();
    EXPECT_EQ(state.IndexVariant(), 3);
    EXPECT_EQ(state.currentDiagnosticsTypesVariants, &state.Variant(2));
    // Two more steps go from 3 to 4 and wrap to 1.
    state.IncrementIndexVariants();
    state.IncrementIndexVariants();
    EXPECT_EQ(state.IndexVariant(), 1);
    // One step takes the index from 1 to 0 and the other two leave it there: going down stops at 0
    // instead of wrapping to 4.
    for (int i = 0; i < 3; ++i) state.DecrementIndexVariants();
    EXPECT_EQ(state.IndexVariant(), 0);
}

TEST_F(GameStateTest, TheFirstInstanceSurvivesAndALaterCopyVanishesWithItsObject)
{
    Load("First");
    auto* state = MainGameController::Instance();
    // A fresh instance starts with 0 and true, so finding 2 and false after the next load proves
    // that the old state is still there.
    state->targetCharacterIndex = 2;
    state->isFirstStart = false;
    Engine::Ref<Engine::GameObject> kept = &state->gameObject();

    Load("Second");
    EXPECT_EQ(MainGameController::Instance(), state);
    EXPECT_EQ(state->targetCharacterIndex, 2);
    EXPECT_FALSE(state->isFirstStart);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->Find("Beside"), nullptr);
    EXPECT_NE(Engine::GameObject::FindByName("InSecond"), nullptr);
    // The copy left nothing behind in its scene: the state object found is the first one.
    EXPECT_EQ(Engine::GameObject::FindByName("GameState"), kept.Get());
    EXPECT_NE(kept->GetComponent<PlayerPrefsSaver>(), nullptr);
    // Only InSecond counts as a root of the new scene; the kept object is not among them.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().RootObjects().size(), 1u);
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, ""));
}

TEST_F(GameStateTest, NextPatientAndCartSkinSurviveARestart)
{
    Load("First");
    auto* state = MainGameController::Instance();
    state->indexPers = 2;
    state->indexTelega = 3;
    state->targetCharacterIndex = 1;
    Engine::Device::RequestQuit();
    // Checked before Restart, so the write can only come from the quit request and not from the
    // shutdown.
    EXPECT_NE(PreferencesFile().find("\"IndexPers\""), std::string::npos);
    Restart();

    Load("First");
    state = MainGameController::Instance();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->indexPers, 2);
    EXPECT_EQ(state->indexTelega, 3);
    // This index is not stored, so the 1 set before quitting is gone.
    EXPECT_EQ(state->targetCharacterIndex, 0);
    EXPECT_TRUE(state->isFirstStart);
    EXPECT_EQ(state->IndexVariant(), 0);
}

TEST_F(GameStateTest, PausingWritesTheFileSoAKilledGameKeepsItsValues)
{
    Load("First");
    MainGameController::Instance()->indexPers = 1;
    Engine::Device::SetPaused(true);
    // The game is killed while paused: nothing after the pause reaches the disk.
    Engine::Preferences::Reset();
    // The reset emptied the values in memory, so this 1 can only come from the file written at the
    // pause.
    EXPECT_EQ(PlayerPrefsSaver::GetFieldInt(PlayerPrefsSaver::indexPersKey), 1);
    Engine::Device::SetPaused(false);
}

TEST_F(GameStateTest, StoredMinusOneIsIgnoredAndAnyOtherValueKept)
{
    // GetFieldInt also answers -1 for a missing key, so a stored -1 counts as no value and
    // indexPers keeps its 0.
    Engine::Preferences::SetInt("IndexPers", -1);
    Engine::Preferences::SetInt("IndexTelega", 5);
    Load("First");
    EXPECT_EQ(MainGameController::Instance()->indexPers, 0);
    EXPECT_EQ(MainGameController::Instance()->indexTelega, 5);
    Restart();
    // Set after Restart, which would have dropped it, and before Load, which hands it to the
    // state.
    Engine::Preferences::SetInt("IndexPers", 5);
    Load("First");
    EXPECT_EQ(MainGameController::Instance()->indexPers, 5);
    EXPECT_EQ(PlayerPrefsSaver::GetFieldInt("NoSuchKey"), -1);
    EXPECT_EQ(PlayerPrefsSaver::GetFieldString("NoSuchKey"), "");
}

TEST_F(GameStateTest, ASceneLoadSavesTheValuesIntoThePreferences)
{
    Load("First");
    MainGameController::Instance()->indexTelega = 4;
    Load("Second");
    EXPECT_EQ(Engine::Preferences::GetInt("IndexTelega"), 4);
}
