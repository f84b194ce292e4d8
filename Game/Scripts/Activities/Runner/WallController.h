#pragma once
// A trigger tagged "Wall" across a run's road: every walker that steps into it is told so, by the
// wall's tag, and changes its lane. A collider without an obstacle component is logged and left.

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class WallController : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(WallController, Engine::Component)
public:
    static void Reflect(Engine::Schema<WallController>&) {}
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Game
