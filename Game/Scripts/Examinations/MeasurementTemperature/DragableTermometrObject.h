#pragma once
// Lets the child drag a temperature-scene item with a finger: it follows the pointer a little
// above and to the left of it, so the finger does not hide it, and slides back when let go
// unless it has attached to the patient on the way, which switches this component off.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class AItemTermometrController;

class DragableTermometrObject : public Engine::Component {
    ENGINE_COMPONENT(DragableTermometrObject, Engine::Component)
public:
    static constexpr Engine::Vec3 dragOffset{-0.3f, 0.3f, 0};

    Engine::Ref<AItemTermometrController> itemController;

    static void Reflect(Engine::Schema<DragableTermometrObject>&) {}

protected:
    void OnEnable() override;

private:
    bool Mine(const Engine::Gesture& gesture) const;
    void OnDragStart(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
    void OnDragEnd(const Engine::Gesture& gesture);

    bool dragging = false;
};

}  // namespace Game
