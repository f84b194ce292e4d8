#pragma once
// Stones and hills in the street: they only stand in the way; the cart reacts, they do not.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

class StonesObstacleController : public AObstacleController {
    ENGINE_COMPONENT(StonesObstacleController, AObstacleController)
public:
    static void Reflect(Engine::Schema<StonesObstacleController>&) {}
};

}  // namespace Game
