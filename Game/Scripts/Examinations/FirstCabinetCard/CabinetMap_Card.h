#pragma once
// One patient's card in the card scene's stack, with the patient's face on it. Lifted from the
// back of the stack, it rises behind the others, is drawn over them from the top of its rise and
// lands at the front; the current patient's card then announces that it is shown.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Dravik {
class LayerElement;
}

namespace Game {

class CabinetMap_Card : public Engine::Component {
    ENGINE_COMPONENT(CabinetMap_Card, Engine::Component)
public:
    static inline Engine::Event<> TapOnCard;
    // A card that is not the patient's has landed at the front.
    static inline Engine::Event<> CardMoved;
    static inline Engine::Event<CabinetMap_Card*> OnActiveCardShown;
    static constexpr const char* tag = "Card";
    static constexpr float riseHeight = 1.5f;
    static constexpr float riseSeconds = 0.5f;
    static constexpr float landSeconds = 0.5f;
    static constexpr float slideSeconds = 0.1f;
    static constexpr int restingOrder = 50;
    static constexpr int topOrder = 100;

    bool isTarget = false;
    int indexCharacter = 0;

    static void Reflect(Engine::Schema<CabinetMap_Card>& s);

    void SetDefaultOrder();
    // Every picture of the card at its own order plus this.
    void SetOrder(int order);
    void SetTopOrder();
    void MoveForvard(int maxOrder, Engine::Vec2 posAfter);
    // Slides to a place of the stack.
    void MoveTo(Engine::Vec2 target, float seconds);
    void Move(Engine::Vec2 target);
    int GetCharacterIndex() const { return indexCharacter; }

protected:
    void Awake() override;

private:
    Engine::Ref<Dravik::LayerElement> _layerElement;
};

}  // namespace Game
