#pragma once
// The base of the scene controllers that show the current patient: it collects the figures under
// the holder and switches on the one whose character index is the game state's current patient.
//
//     void Start() override { GetCharacters(); patient = SetCharacter(); if (!patient) return; ... }

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class ACabinetController : public Engine::Component {
    ENGINE_COMPONENT(ACabinetController, Engine::Component)
public:
    // The parent of every patient figure of the scene; each child carries an ICharacter.
    Engine::Ref<Engine::GameObject> charactersHolder;
    std::vector<Engine::Ref<Engine::GameObject>> characters;

    static void Reflect(Engine::Schema<ACabinetController>& s) { s.Field("charactersHolder", &Self::charactersHolder); }

    // Takes the holder's children, in order, as the figures. Derived controllers call it once
    // before their first frame.
    void GetCharacters();
    // Switches on and returns the current patient's figure, leaving the others as they are. Empty
    // without a game state; empty, with an error naming the scene, when no figure is that patient,
    // so callers must check what they get.
    Engine::Ref<Engine::GameObject> SetCharacter();
};

}  // namespace Game
