#pragma once
// The tool button of the cotton wool: a tap lifts the wool off the button ("PutOn") and, a moment
// later, hands the sterilization over to the scene.

#include "Game/Scripts/Injection/AButtonInjectionController.h"

namespace Game {

class CottonWhool : public AButtonInjectionController {
    ENGINE_COMPONENT(CottonWhool, AButtonInjectionController)
public:
    static constexpr const char* putOnTrigger = "PutOn";
    static constexpr float handOverSeconds = 1;

    Engine::Ref<Engine::GameObject> cottonWhool;

    static void Reflect(Engine::Schema<CottonWhool>& s) { s.Field("cottonWhool", &Self::cottonWhool); }

protected:
    void OnTapAction() override;
};

}  // namespace Game
