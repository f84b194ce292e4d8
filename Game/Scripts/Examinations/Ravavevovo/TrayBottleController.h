#pragma once
// A bottle on the injections scene's tray. The voice names one colour number; the bottles of that
// number announce themselves and are the only ones that take the syringe, and each takes it once.

#include "Engine/Core/Vector.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"

namespace Game {

class TrayBottleController : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(TrayBottleController, Engine::Component)
public:
    // A bottle of the drawn colour: the one the hint points at.
    static inline Engine::Event<Engine::GameObject*> bottleSet;
    static constexpr const char* injectorTag = "Injector";

    Engine::Color liquidColor = Engine::Color::White();
    // The number of the voice line that names its colour.
    int colorIndex = 0;
    bool isTargetColor = false;

    static void Reflect(Engine::Schema<TrayBottleController>& s);

    void OnRandBottleColorSet(int colour);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnEnable() override;

private:
    bool gaveLiquid = false;
};

}  // namespace Game
