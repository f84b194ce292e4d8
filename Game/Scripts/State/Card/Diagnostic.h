#pragma once
// One row of the medical card: the examination it stands for, its check mark and its two
// pictures. It sits on the row's object; the card finds its rows among its descendants.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/State/DiagnosticsTypes.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class Diagnostic : public Engine::Component {
    ENGINE_COMPONENT(Diagnostic, Engine::Component)
public:
    DiagnosticsTypes type = DiagnosticsTypes::HEIGHT;
    // Kept at scale 0 until the examination is done.
    Engine::Ref<Engine::GameObject> checkmark;
    // Half transparent while the examination is not in the patient's list.
    Engine::Ref<Engine::SpriteRenderer> img1;
    Engine::Ref<Engine::SpriteRenderer> img2;

    static void Reflect(Engine::Schema<Diagnostic>& s);

    void SetLit(bool lit);
};

}  // namespace Game
