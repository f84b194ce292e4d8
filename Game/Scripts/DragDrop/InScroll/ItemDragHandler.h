#pragma once
// A plain interface item dragged by the pointer's own drag events: it lifts onto the canvas, tells
// the drop targets which item it is, follows the pointer and goes home when let go.

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI

namespace Game {

class ItemDragHandler : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
    ENGINE_COMPONENT(ItemDragHandler, Engine::Component)
public:
    static inline Engine::Event<int> startDrag;
    static inline Engine::Event<int> endtDrag;
    static Engine::GameObject* ItemBeingDragged();

    Engine::Ref<Engine::UI::Canvas> canvas;
    int index = 0;

    static void Reflect(Engine::Schema<ItemDragHandler>& s);

    Engine::UI::Image* GetImage() const { return image.Get(); }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::GameObject> startParent;
    Engine::Vec2 startPosition;
    Engine::Vec3 scale{1, 1, 1};
};

}  // namespace Game
