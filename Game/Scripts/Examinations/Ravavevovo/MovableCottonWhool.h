#pragma once
// The cotton wool of the injections scene: dragged onto the patient's arm it stays there and rubs
// while the sterilization bar fills.

#include "Game/Scripts/Injection/AItemInjectionController.h"

namespace Engine {
class Animator;
}

namespace Game {

class MovableCottonWhool : public AItemInjectionController {
    ENGINE_COMPONENT(MovableCottonWhool, AItemInjectionController)
public:
    static inline Engine::Event<> cottonInChar;
    static constexpr const char* rubTrigger = "Action";

    Engine::Ref<Engine::Animator> animator;
    // Where on the patient it rests, in the patient's own space: the upper arm.
    Engine::Vec3 onArm{0.96f, -1.73f, 0};

    static void Reflect(Engine::Schema<MovableCottonWhool>& s);

    // The patient was touched: it docks on the patient and rubs.
    void OnCharacterCollision(Engine::GameObject& character);
    void PlayAnimation(const std::string& trigger) override;
    void ResetAnimation() override;
};

}  // namespace Game
