#pragma once
// The teapot: it takes the ordered ingredient (which sinks in under a lifted lid), and once the
// kettle has filled it, a tap carries it over the cup, tips it to pour and brings it home. It
// pours once.

#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/TeaTime/ObjectInteraction.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class TeaItemUIController;

class TeaPotController : public ObjectInteraction {
    ENGINE_COMPONENT(TeaPotController, ObjectInteraction)
public:
    static inline Engine::Event<> fillStarted;
    static inline Engine::Event<> fillFinished;
    static inline Engine::Event<TeaItemUIController*> onItemDrop;

    static constexpr float lidAngle = -41;
    static constexpr float lidSeconds = 0.1f;

    // The way to the cup.
    std::vector<Engine::Ref<Engine::GameObject>> pathToPoint;
    // Its turn is the pouring turn.
    Engine::Ref<Engine::GameObject> pointOverCup;
    Engine::Ref<Engine::ParticleSystem> teaParticle;
    float moveDuration = 1;
    float rotateDuration = 0.6f;
    Engine::Ease rotationEase = Engine::Ease::InOutQuad;
    float delayBeforeRotation = 1;
    float delayReturnToInitialState = 3;
    Engine::Ref<Engine::SpriteRenderer> teaItemSpriteRenderer;
    // The ingredient that sinks into the pot; it starts at `teaItemStartPosition`.
    Engine::Ref<Engine::GameObject> teaItem;
    Engine::Ref<Engine::GameObject> potHat;
    float teaItemMovementDuration = 1.5f;
    Engine::Vec3 teaItemFinalPosition{0, 0.14f, 0};

    static void Reflect(Engine::Schema<TeaPotController>& s);

    bool HasWater() const { return hasWater; }
    void SetHasWater(bool value) { hasWater = value; }
    bool Locked() const { return locked; }
    // The ingredient the pot accepts now.
    int TeaItemIndex() const { return teaItemIndex; }
    void SetTeaItemIndex(int value) { teaItemIndex = value; }

    void OnPress() override;
    // Pours into the cup when the pot has water and is not pouring already.
    void FillCup();
    void ResetTeaItem();
    void SetItemImage(std::shared_ptr<Engine::Sprite> sprite);
    void MoveTeaItem();
    void PlayPotHatAnimation(float delay);
    void PostDropEvent(TeaItemUIController* item);

protected:
    void Awake() override;

private:
    Engine::Vec3 teaItemStartPosition;
    bool hasWater = false;
    bool locked = false;
    int teaItemIndex = -1;
};

}  // namespace Game
