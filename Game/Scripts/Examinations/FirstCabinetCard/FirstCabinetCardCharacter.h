#pragma once
// A patient figure of the card scene: it tells which patient it is, so that the scene shows the
// one being treated.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Game {

class FirstCabinetCardCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(FirstCabinetCardCharacter, Engine::Component)
public:
    int charIndex = 0;

    static void Reflect(Engine::Schema<FirstCabinetCardCharacter>& s) { s.Field("charIndex", &Self::charIndex); }

    int GetIndex() const override { return charIndex; }
};

}  // namespace Game
