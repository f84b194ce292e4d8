#pragma once
// Makes a 2D scene object draggable with one finger: a press glides it under the finger, it then
// follows the finger, and a release glides it home; code can send it gliding to a target instead.
// Only one item follows the finger at a time. Each glide lasts a fixed time shaped by an easing.
// The item needs a collider that the pointer system hits (a physics raycaster on the camera).

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Routine.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Game {

class DragNDrop2D : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    ENGINE_COMPONENT(DragNDrop2D, Engine::Component)
public:
    struct MovementAnimation {
        Engine::Ease Curve = Engine::Ease::InOutSine;
        float Duration = 0.5f;
    };
    enum class Movements { ToTouch = 0, ToDefault = 1, ToTarget = 2 };
    using DragEvent = Engine::SceneEvent<DragNDrop2D*>;

    static inline Engine::Event<DragNDrop2D*> OnBeginDragStatic;
    static inline Engine::Event<DragNDrop2D*> OnEndDragStatic;
    static inline Engine::Event<DragNDrop2D*> OnPointerUpStatic;

    static void Reflect(Engine::Schema<DragNDrop2D>& s);

    // The item that follows the finger now, or null.
    static DragNDrop2D* DraggedItem();

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool BackToDefaultPosition() const { return m_BackToDefaultPosition; }
    void SetBackToDefaultPosition(bool value) { m_BackToDefaultPosition = value; }
    bool IsDragged() const { return isDragged; }
    MovementAnimation Animation() const { return {curve, duration}; }
    void SetAnimation(MovementAnimation animation)
    {
        curve = animation.Curve;
        duration = animation.Duration;
    }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    void MoveToTarget();
    void EndDrag();
    void StopMovementRoutine();

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Vec2 Offset;
    Engine::Ref<Engine::GameObject> DefaultPosition;
    Engine::Ref<Engine::GameObject> TargetPosition;

    DragEvent OnBeginDrag;
    DragEvent OnEndDrag;
    DragEvent OnMovementToTargetComplete;
    DragEvent OnPointerUpEvent;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Engine::Routine Movement(Movements movement);

private:
    void StartMovement(Movements movement);
    Engine::Vec3 FingerGoal() const;

    bool m_Interactable = true;
    bool m_BackToDefaultPosition = true;
    bool isDragged = false;
    Engine::Ease curve = Engine::Ease::InOutSine;
    float duration = 0.5f;
    Engine::RoutineHandle m_MovementRoutine;
};

}  // namespace Game
