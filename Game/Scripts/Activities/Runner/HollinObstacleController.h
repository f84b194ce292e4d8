#pragma once
// Hollin jogging through the house: bumped, he cries out first and crashes down, then gets up
// and jogs on.

#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"

namespace Game {

class HollinObstacleController : public ACharObstacleController {
    ENGINE_COMPONENT(HollinObstacleController, ACharObstacleController)
public:
    static void Reflect(Engine::Schema<HollinObstacleController>&) {}

protected:
    const char* BounceVoice() const override { return "child2"; }
    void ExtentionBounceAnimation() override;
    void ExtentionIdleAnimation() override;
};

}  // namespace Game
