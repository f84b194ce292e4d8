#include "Patient.h"

#include "Engine/World/Resources.h"
#include "Engine/World/Template.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Playtest {
namespace {
constexpr int receptionPatients = 4;
constexpr int homePatients = 3;

bool Ensure(bool exists, const char* templatePath, std::string& error)
{
    if (exists) return true;
    auto source = Engine::Resources::TryLoad<Engine::Template>(templatePath);
    if (!source) {
        error = std::string("there is no template ") + templatePath;
        return false;
    }
    Engine::Instantiate(*source);
    return true;
}
}  // namespace

bool PreparePatient(int patient, std::string& error)
{
    if (patient < 0 || patient >= receptionPatients + homePatients) {
        error = "there is no patient " + std::to_string(patient) + " (0 to 3 at the reception, 4 to 6 at home)";
        return false;
    }
    if (!Ensure(Game::MainGameController::Instance(), "State/GameState", error)) return false;
    if (!Ensure(Game::MainCardController::Instance(), "State/MedicalCard", error)) return false;
    auto* state = Game::MainGameController::Instance();
    auto* card = Game::MainCardController::Instance();
    if (!state || !card) {
        error = "the game state or the medical card did not come to life";
        return false;
    }
    state->isFirstStart = false;
    state->targetCharacterIndex = patient;
    if (patient >= receptionPatients) state->targetInHomeCharacterIndex = patient - receptionPatients;
    // The card's reset moves the state on to the next list, as at the reception; the visits of a
    // run take the lists in turn, so patient k meets list k + 1 as in a run of visits.
    for (int i = 0; i < patient % receptionPatients; ++i) state->IncrementIndexVariants();
    card->Reset();
    if (patient >= receptionPatients) card->SetMarkForUrgentCallPers();
    return true;
}

}  // namespace Playtest
