#pragma once
// The plaster, and the sticker, of the injections scene: once its look is picked it grows in,
// flies to the spot on the patient tagged "Player", shows there and finishes its operation.

#include <memory>

#include "Game/Scripts/Injection/AItemInjectionController.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class MovablePlaster : public AItemInjectionController {
    ENGINE_COMPONENT(MovablePlaster, AItemInjectionController)
public:
    static constexpr const char* destinationTag = "Player";
    static constexpr float flySeconds = 1;
    static constexpr float flyingScale = 0.5f;
    static constexpr float finishDelay = 1;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::GameObject> posDestination;

    static void Reflect(Engine::Schema<MovablePlaster>& s);

    void StartOperationAction() override;
    void SetSprite(std::shared_ptr<Engine::Sprite> picture) override;
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    // It reached the patient, who now shows it: it hides and finishes a second later.
    void OnCharacterCollision();

private:
    bool landed = false;
};

}  // namespace Game
