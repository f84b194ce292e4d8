#pragma once
// The tool button of the syringe: a tap spins the syringe picture away, and when it is gone the
// picture comes back upright and the scene opens the syringe choice.

#include "Game/Scripts/Injection/AButtonInjectionController.h"

namespace Game {

class Injection : public AButtonInjectionController {
    ENGINE_COMPONENT(Injection, AButtonInjectionController)
public:
    static constexpr float spinSeconds = 0.5f;
    static constexpr float spinDegrees = 140;

    Engine::Ref<Engine::GameObject> injector;

    static void Reflect(Engine::Schema<Injection>& s) { s.Field("injector", &Self::injector); }

protected:
    void OnTapAction() override;
};

}  // namespace Game
