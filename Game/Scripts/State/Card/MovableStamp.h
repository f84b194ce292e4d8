#pragma once
// The stamp that flies from the injections scene's stamp button onto the medical card: it grows in
// where it was made, flies to the object tagged "StampPos", and is dragged onto the card's slot.

#include <memory>

#include "Game/Scripts/Injection/AItemInjectionController.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class MovableStamp : public AItemInjectionController {
    ENGINE_COMPONENT(MovableStamp, AItemInjectionController)
public:
    static constexpr const char* destinationTag = "StampPos";
    static constexpr float flySeconds = 1;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    // World position when made.
    Engine::Vec3 posStart;
    Engine::Ref<Engine::GameObject> posDestination;

    static void Reflect(Engine::Schema<MovableStamp>& s);

    void StartOperationAction() override;
    void SetSprite(std::shared_ptr<Engine::Sprite> picture) override;
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    // Landed on the card: hides and finishes its operation.
    void OnCertificateCollision();

protected:
    void Awake() override;
};

}  // namespace Game
