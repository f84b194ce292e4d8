#pragma once
// The cart's roll-in before the injections: the cart with the hosts and the patient rolls in and
// stops, the hosts stand up, the patient gets off looking ill, and the injections follow.

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Game {

class APersTelegaChooseController;

class BeforeRavavevovoController : public ACabinetController {
    ENGINE_COMPONENT(BeforeRavavevovoController, ACabinetController)
public:
    static constexpr float arrivalX = -4.31f;
    static constexpr float rollSeconds = 2;
    static constexpr float switchAfter = 4.5f;

    static void Reflect(Engine::Schema<BeforeRavavevovoController>& s)
    {
        s.Field("cartGroup", &Self::cartGroup)
            .Field("blusette", &Self::blusette)
            .Field("tibbo", &Self::tibbo)
            .Field("wendle", &Self::wendle)
            .Field("telega", &Self::telega);
    }

    Engine::Ref<Engine::GameObject> cartGroup;
    Engine::Ref<Engine::SkeletonAnimation> blusette, tibbo, wendle, telega;
    Engine::Ref<APersTelegaChooseController> targetChar;

protected:
    void Start() override;

private:
    Engine::Routine Action();
    void Arrived();
};

}  // namespace Game
