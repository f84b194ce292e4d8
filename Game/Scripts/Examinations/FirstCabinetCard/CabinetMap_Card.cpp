/*
 * Moves one card and sets its drawing order through the LayerElement found in Awake. The stack's
 * holder slides cards with MoveTo and sends the lifted one through MoveForvard, a chain of two
 * tweens that ends in an event. Without a LayerElement the card still moves, but its order stays
 * as it was.
 */
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_Card.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Game/Scripts/Sorting/LayerElement.h"

namespace Game {

namespace {
constexpr float moveSeconds = 5;
}

void CabinetMap_Card::Reflect(Engine::Schema<CabinetMap_Card>& s)
{
    s.Field("isTarget", &Self::isTarget)
        .Field("indexCharacter", &Self::indexCharacter)
        .Method("SetTopOrder", &Self::SetTopOrder)
        .Method("SetDefaultOrder", &Self::SetDefaultOrder);
}

void CabinetMap_Card::Awake()
{
    _layerElement = GetComponent<Dravik::LayerElement>();
    if (!_layerElement) Engine::Log::Error("{} is a card without a LayerElement", gameObject().Path());
}

void CabinetMap_Card::SetDefaultOrder()
{
    if (!_layerElement) return;
    // Returning to the default first makes the result independent of the order set before.
    _layerElement->ReturnDefaultOrderInLayer();
    _layerElement->SetTempOrderInLayer(restingOrder);
}

void CabinetMap_Card::SetOrder(int order)
{
    SetDefaultOrder();
    if (_layerElement) _layerElement->SetTempOrderInLayer(order);
}

void CabinetMap_Card::SetTopOrder()
{
    SetOrder(topOrder);
}

void CabinetMap_Card::MoveTo(Engine::Vec2 target, float seconds)
{
    // The depth is set to 0; drawing order comes from the layer element instead.
    Engine::Tween::Move(gameObject(), {target.x, target.y, 0}, seconds);
}

void CabinetMap_Card::Move(Engine::Vec2 target)
{
    MoveTo(target, moveSeconds);
}

void CabinetMap_Card::MoveForvard(int maxOrder, Engine::Vec2 posAfter)
{
    TapOnCard.Raise();
    // The rise starts from where the card is now: from y = -2 it goes to -0.5.
    Engine::Tween::MoveY(gameObject(), gameObject().Position().y + riseHeight, riseSeconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, maxOrder, posAfter] {
            // The order changes between the two tweens, so the card climbs behind the stack and
            // comes down in front of it.
            SetOrder(maxOrder);
            Engine::Tween::Move(gameObject(), {posAfter.x, posAfter.y, 0}, landSeconds)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this] {
                    // The outcome is announced on landing, one second after the call: half a
                    // second up and half a second down.
                    if (isTarget)
                        OnActiveCardShown.Raise(this);
                    else
                        CardMoved.Raise();
                });
        });
}

ENGINE_REGISTER_COMPONENT(CabinetMap_Card);

}  // namespace Game
