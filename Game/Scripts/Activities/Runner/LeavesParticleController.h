#pragma once
// A pooled burst, of leaves or of a splash: it plays where it was taken (each copy from the pool
// bursts anew) and goes back to its pool when it has played for `lifetime` seconds, or earlier
// when it leaves the screen, so the pools of bursts never grow while a run plays.

#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

class LeavesParticleController : public AObstacleController {
    ENGINE_COMPONENT(LeavesParticleController, AObstacleController)
public:
    static void Reflect(Engine::Schema<LeavesParticleController>& s) { s.Field("lifetime", &Self::lifetime); }
    float lifetime = 1.2f;

protected:
    void OnOnEnable() override;
};

}  // namespace Game
