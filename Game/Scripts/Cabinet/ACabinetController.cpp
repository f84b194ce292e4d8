/*
 * Collects the figures once and then finds the patient among them by index; GetCharacters has to
 * run before SetCharacter, which searches only the collected list.
 */
#include "Game/Scripts/Cabinet/ACabinetController.h"

#include "Engine/Core/Log.h"
#include "Game/Scripts/Cabinet/ICharacter.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

void ACabinetController::GetCharacters()
{
    // Cleared first, so a repeated call does not list figures twice and a missing holder leaves
    // the list empty.
    characters.clear();
    if (!charactersHolder) {
        Engine::Log::Error("{} has no characters holder", gameObject().Path());
        return;
    }
    for (auto& child : charactersHolder->Children()) characters.emplace_back(child.get());
}

Engine::Ref<Engine::GameObject> ACabinetController::SetCharacter()
{
    auto* state = MainGameController::Instance();
    if (!state) return {};
    for (auto& figure : characters) {
        if (!figure) continue;
        // Found among inactive figures too: the scenes keep all but the patient switched off.
        auto* character = figure->GetComponentInChildren<ICharacter>(true);
        if (!character) {
            Engine::Log::Error("{} is a figure without a character index", figure->Path());
            continue;
        }
        // The first match ends the search: if two figures answered 5, only the earlier child would
        // be switched on for patient 5.
        if (character->GetIndex() != state->targetCharacterIndex) continue;
        figure->SetActive(true);
        return figure;
    }
    Engine::Log::Error("{} has no figure for patient {}", gameObject().Path(), state->targetCharacterIndex);
    return {};
}

ENGINE_REGISTER_COMPONENT(ACabinetController);

}  // namespace Game
