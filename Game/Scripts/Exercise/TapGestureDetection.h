#pragma once
// Makes its object tappable for the exercise scenes: a press that lands first on this object's
// collider (default layer only) raises the one class-wide tap, whichever detector it hit.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"

namespace Game {

class TapGestureDetection : public Engine::Component {
    ENGINE_COMPONENT(TapGestureDetection, Engine::Component)
public:
    static inline Engine::Event<> correctTap;

    static void Reflect(Engine::Schema<TapGestureDetection>&) {}

protected:
    void Update() override;
};

}  // namespace Game
