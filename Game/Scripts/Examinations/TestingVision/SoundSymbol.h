#pragma once
// Sits on each symbol of an eye chart and names the voice line that says what the symbol is, so
// that the doctor can name the picture the child has just matched.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class SoundSymbol : public Engine::Component {
    ENGINE_COMPONENT(SoundSymbol, Engine::Component)
public:
    std::string nameSound;

    static void Reflect(Engine::Schema<SoundSymbol>& s) { s.Field("nameSound", &Self::nameSound); }

    const std::string& GetSoundName() const { return nameSound; }
};

}  // namespace Game
