#pragma once
// The arrival from an urgent call: the cart with the patient from home rolls up to the surgery,
// and the patient goes on to the injections as the current patient, 4 plus the home index.

#include "Game/Scripts/Activities/UrgentCall/HomeVisitRide.h"

namespace Game {

class UrgentCallFinishController : public HomeVisitRide {
    ENGINE_COMPONENT(UrgentCallFinishController, HomeVisitRide)
public:
    static constexpr int firstHomePatient = 4;
    static constexpr float rollSeconds = 3;
    static constexpr float cameraSize = 5;
    static constexpr float cameraSeconds = 3;

    static void Reflect(Engine::Schema<UrgentCallFinishController>&) {}

protected:
    void Start() override;
};

}  // namespace Game
