#pragma once
// The syringe of the injections scene. It is shown while the child picks its look, shrinks away
// while the doctor shows it, comes back to be dipped into the bottle of the named colour and
// filled by a touch, and is then put to the patient's arm and squeezed by a touch. Each dock waits
// for the finger that made it to lift, so the drop itself never fills or squeezes. It takes
// liquid once: a filled syringe is never taken by a bottle again.

#include <memory>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Game/Scripts/Injection/AItemInjectionController.h"

namespace Engine {
class Animator;
class SpriteRenderer;
struct Gesture;
}  // namespace Engine

namespace Game {

class MovableInjector : public AItemInjectionController {
    ENGINE_COMPONENT(MovableInjector, AItemInjectionController)
public:
    static inline Engine::Event<> injectorInBottle;
    static inline Engine::Event<> injectorFilled;
    static inline Engine::Event<> injectorInChar;
    static inline Engine::Event<> tapOnOrDrag;
    static constexpr const char* fillTrigger = "Fill";
    static constexpr const char* squeezeTrigger = "Squeeze";
    static constexpr const char* injectionSound = "injection";
    static constexpr float actionSeconds = 0.3f;
    // Where it stands between the steps, and how large.
    static constexpr Engine::Vec3 readyPosition{0, 1, 0};
    static constexpr float readyScale = 0.5f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SpriteRenderer> liquidImage;
    // The barrel and the plunger.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRendererParts;
    // Clips the liquid to the barrel; it takes the barrel's picture.
    Engine::Ref<Engine::SpriteRenderer> mask;
    // Where it docks, in the bottle's and in the patient's own space.
    Engine::Vec3 inBottle{0, 2.91f, 0};
    Engine::Vec3 inPatient{-2, 0.94f, 0};

    bool partTwo = false;
    bool colored = false;
    bool canFill = false;
    bool startFillAction = false;
    bool inCharacter = false;
    bool canSqueeze = false;

    static void Reflect(Engine::Schema<MovableInjector>& s);

    void StartOperationAction() override;
    void PauseOperationAction() override;
    void PlayAnimation(const std::string& trigger) override;
    void ResetAnimation() override;
    virtual void PunchScale();

    // A target bottle touched it; false when the syringe has already been docked or filled.
    bool OnTrayBottleCollision(Engine::GameObject& bottle, Engine::Color color);
    void OnCharacterCollision(Engine::GameObject& character);
    void FinishOperationWithBottles();
    void FinishOperationWithCharacter();
    void SetSpriteColor(Engine::Color color);
    void OnChangeSkin(const std::vector<std::shared_ptr<Engine::Sprite>>& parts);
    bool Filled() const { return startFillAction; }

protected:
    void OnEnable() override;

private:
    void Dock(Engine::GameObject& host, Engine::Vec3 local);
    void OnTouchUp(const Engine::Gesture& gesture);
    void OnTouchStart(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
    void Use(bool withSound);
};

}  // namespace Game
