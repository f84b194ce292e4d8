#pragma once
// The exercise map: a playground with six pieces of equipment, each with a play button that
// opens its exercise. Blusette invites the child to pick one and the finger points at one.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/FitnnessEquipmentTypes.h"

namespace Game {

class HollinMapController : public Engine::Component {
    ENGINE_COMPONENT(HollinMapController, Engine::Component)
public:
    // Where the idle hint may tap; one is chosen at random.
    std::vector<Engine::Ref<Engine::GameObject>> _pints_ForFinger;

    static void Reflect(Engine::Schema<HollinMapController>& s);

    void LoadLevel(FitnnessEquipmentTypes type);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnHollinMapPlayBtnTapOn(FitnnessEquipmentTypes type);
};

}  // namespace Game
