#pragma once
// A thermometer-kind button of the temperature scene's first panel: a tap names its kind to the
// scene. Its animator can make it shine to draw the eye.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/TermometrType.h"

namespace Engine {
class Animator;
}

namespace Game {

class AButtonTermometrController : public Engine::Component {
    ENGINE_COMPONENT(AButtonTermometrController, Engine::Component)
public:
    static inline Engine::Event<TermometrType> tapOnInventarPanelItem;

    TermometrType termometrType = TermometrType::SIMPLE;
    Engine::Ref<Engine::Animator> animator;

    static void Reflect(Engine::Schema<AButtonTermometrController>& s);

    void OnTap() { OnTapAction(); }
    void Shine();

protected:
    virtual void OnTapAction();
};

// The kind button the scene uses; it adds nothing to the base.
class TermometrButton : public AButtonTermometrController {
    ENGINE_COMPONENT(TermometrButton, AButtonTermometrController)
};

}  // namespace Game
