#pragma once
// The strip below the play area: a pooled item that reaches it is missed and goes back to its pool
// uncounted.

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class ReturnToPoolCollider : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(ReturnToPoolCollider, Engine::Component)
public:
    static void Reflect(Engine::Schema<ReturnToPoolCollider>&) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Game
