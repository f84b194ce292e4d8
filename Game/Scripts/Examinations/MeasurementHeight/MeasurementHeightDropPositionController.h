#pragma once
// Holds the measuring spot's collider, which stays off until the scene offers the drag.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class MeasurementHeightDropPositionController : public Engine::Component {
    ENGINE_COMPONENT(MeasurementHeightDropPositionController, Engine::Component)
public:
    Engine::Ref<Engine::Collider2D> coll;

    static void Reflect(Engine::Schema<MeasurementHeightDropPositionController>& s);

    void EnableCollider(bool enable);
};

}  // namespace Game
