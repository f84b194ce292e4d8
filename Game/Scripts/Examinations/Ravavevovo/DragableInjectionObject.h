#pragma once
// Makes an instrument of the injections scene draggable by finger: it follows the pointer a little
// above and to the left of the fingertip, so the child sees what they carry, and slides back when
// let go. An instrument that docks switches this off.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class AItemInjectionController;

class DragableInjectionObject : public Engine::Component {
    ENGINE_COMPONENT(DragableInjectionObject, Engine::Component)
public:
    static constexpr Engine::Vec3 dragOffset{-0.3f, 0.3f, 0};

    static void Reflect(Engine::Schema<DragableInjectionObject>&) {}

    // The object being dragged, or null.
    static Engine::GameObject* ItemBeginDragged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Mine(const Engine::Gesture& gesture) const;
    void OnDragStart(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
    void OnDragEnd(const Engine::Gesture& gesture);

    Engine::Ref<AItemInjectionController> itemController;
    bool dragging = false;
};

}  // namespace Game
