#pragma once
// A puddle in the street: it splashes once when something runs through it; the splash comes
// from the pool "WaterSplash" and goes back to it by itself.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

class PuddleObstacleController : public AObstacleController {
    ENGINE_COMPONENT(PuddleObstacleController, AObstacleController)
public:
    static constexpr const char* splashPool = "WaterSplash";
    static void Reflect(Engine::Schema<PuddleObstacleController>&) {}
    void OnOnCollisionReaction(const std::string& collidedTag) override;
    Engine::Ref<Engine::GameObject> splash;

protected:
    void OnOnEnable() override { EnableCollider(true); }
};

}  // namespace Game
