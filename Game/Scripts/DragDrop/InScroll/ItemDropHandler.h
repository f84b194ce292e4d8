#pragma once
// The base of a drop target for dragged items: it hears when an item's drag starts and ends, and
// what is dropped on its collider. Every reaction is its derived class's.

#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class ItemDropHandler : public Engine::Component, public Engine::IDropHandler {
    ENGINE_COMPONENT(ItemDropHandler, Engine::Component)
public:
    // An item was accepted here.
    static inline Engine::Event<> itemStand;

    static void Reflect(Engine::Schema<ItemDropHandler>&) {}

    virtual void OnDragItemStarted(int) {}
    virtual void OnDragItemEnd(int) {}
    void OnDrop(Engine::PointerEventData&) override {}
    void PostEventItemStand() { itemStand.Raise(); }
    Engine::Collider2D* Collider() const { return coll.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Collider2D> coll;
};

}  // namespace Game
