/*
 * Turns a trigger contact into an obstacle's collision reaction, using the form that takes a tag,
 * so the obstacle learns what it met but not which object.
 */
#include "Game/Scripts/Activities/Runner/WallController.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

void WallController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    // Only the collider's own object is asked for the component.
    auto* obstacle = other.gameObject().GetComponent<AObstacleController>();
    if (!obstacle) {
        Engine::Log::Error("{}: {} met the wall without an obstacle component", Describe(), other.gameObject().Name());
        return;
    }
    obstacle->OnOnCollisionReaction(gameObject().Tag());
}

ENGINE_REGISTER_COMPONENT(WallController);

}  // namespace Game
