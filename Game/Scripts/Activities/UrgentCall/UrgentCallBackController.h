#pragma once
// The way back from an urgent call: the cart, with the patient from home on board, rolls out of
// the patient's street towards the surgery while the camera pulls back; then the arrival follows.

#include "Game/Scripts/Activities/UrgentCall/HomeVisitRide.h"

namespace Game {

class UrgentCallBackController : public HomeVisitRide {
    ENGINE_COMPONENT(UrgentCallBackController, HomeVisitRide)
public:
    static constexpr float rollSeconds = 4;
    static constexpr float cameraSize = 8;
    static constexpr float cameraX = 9;
    static constexpr float cameraSeconds = 3;

    static void Reflect(Engine::Schema<UrgentCallBackController>& s) { s.Field("plans", &Self::plans); }

    // One street template a home patient, by home index.
    std::vector<Engine::Ref<Engine::GameObject>> plans;
    Engine::Ref<Engine::GameObject> targetPlan;

protected:
    void Start() override;
};

}  // namespace Game
