#pragma once
// Lets a scene object be dragged by the pointer onto a target that carries a DropObjectController.
// The target takes the object as its child while the drop is delivered; the object, hearing its
// own end of drag afterwards, sees the new parent and counts the drag as a drop. Released anywhere
// else, it slides home. One object is dragged at a time across the scene.
//
//     class PatientDrag : public DragObjectController { ... void OnDropAction() override; };

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class DragObjectController : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
    ENGINE_COMPONENT(DragObjectController, Engine::Component)
public:
    static constexpr float backSeconds = 0.2f;

    // The object being dragged now; empty between drags and once that object is gone.
    static DragObjectController* Instance();
    static void SetInstance(DragObjectController* controller);

    // Taken off the pointer's world point while dragging, so the grip need not be the origin.
    Engine::Vec2 offsetMovement;

    static void Reflect(Engine::Schema<DragObjectController>& s) { s.Field("offsetMovement", &Self::offsetMovement); }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    bool CanMove() const { return canMove; }
    bool InMove() const { return inMove; }
    Engine::GameObject* StartParent() const { return startParent.Get(); }
    Engine::Vec3 StartPosition() const { return startPosition; }
    Engine::Vec3 StartScale() const { return startScale; }

protected:
    void Awake() override;
    void OnDisable() override;

    virtual void OnBeginDragAction() {}
    virtual void OnDragAction() {}
    // The base makes the object draggable again; derived ones snap it into place first.
    virtual void OnDropAction();
    virtual void OnBackAction();
    virtual void CompleteMoveBack() {}

    Engine::Ref<Engine::Collider2D> coll;

private:
    Engine::Ref<Engine::GameObject> startParent;
    bool hadParent = false;
    Engine::Vec3 startPosition;
    Engine::Vec3 startScale{1, 1, 1};
    bool canMove = true;
    bool inMove = false;
};

}  // namespace Game
