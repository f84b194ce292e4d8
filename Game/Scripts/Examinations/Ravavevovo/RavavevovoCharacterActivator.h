#pragma once
// Stands on each patient figure of the injections scene: which patient it is, and where that
// figure's RavavevovoCharacter lives.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Game {

class RavavevovoCharacterActivator : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(RavavevovoCharacterActivator, Engine::Component)
public:
    int charIndex = 0;
    Engine::Ref<Engine::GameObject> characterController;

    static void Reflect(Engine::Schema<RavavevovoCharacterActivator>& s)
    {
        s.Field("charIndex", &Self::charIndex).Field("characterController", &Self::characterController);
    }

    int GetIndex() const override { return charIndex; }
    Engine::GameObject* GetCharacterController() const { return characterController.Get(); }
};

}  // namespace Game
