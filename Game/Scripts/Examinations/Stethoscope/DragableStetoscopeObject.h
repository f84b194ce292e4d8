#pragma once
// Moves a stethoscope-scene item with the finger: the gesture library's drags on the item's own
// object go to its AItemStethoscopeController, and the item follows the pointer a little left of
// and above it, so the finger does not hide it. One item is dragged at a time.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class AItemStethoscopeController;

class DragableStetoscopeObject : public Engine::Component {
    ENGINE_COMPONENT(DragableStetoscopeObject, Engine::Component)
public:
    static constexpr Engine::Vec3 dragOffset{-0.3f, 0.3f, 0};

    // The object being dragged now, if any.
    static Engine::GameObject* ItemBeginDragged();

    static void Reflect(Engine::Schema<DragableStetoscopeObject>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDragStart(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
    void OnDragEnd(const Engine::Gesture& gesture);

    Engine::Ref<AItemStethoscopeController> itemController;
};

}  // namespace Game
