#pragma once
// A thing the child drags onto the lying patient in the temperature scene: one of the three
// thermometers, the pill or the glass. Released away from the patient it slides back to where
// the drag began; touching the patient it attaches to the hint spot the patient names. A
// thermometer, once it has read, is put away at its final place.

#include <functional>
#include <memory>
#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
struct Sprite;
}  // namespace Engine

namespace Game {

class AItemTermometrController : public Engine::Component {
    ENGINE_COMPONENT(AItemTermometrController, Engine::Component)
public:
    // A thermometer has come to rest at its final place; it carries the thermometer's object.
    static inline Engine::Event<Engine::GameObject*> operationTermometrFinished;
    static inline Engine::Event<> operationPillFinished;
    static inline Engine::Event<> operationGlassFinished;
    // A drag of any item began.
    static inline Engine::Event<> startDrag;
    // An item was let go short of the patient and goes back to where it was taken from.
    static inline Engine::Event<> dropShort;

    static constexpr float secondsPerUnit = 0.05f;
    static constexpr float growSeconds = 0.5f;

    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::Collider2D> colliderTrigger;
    Engine::Ref<Engine::GameObject> finalPosition;
    // Where an item that has read lies among the patient's things.
    std::string personageLayer = "Default";
    int personageOrder = 4;

    static void Reflect(Engine::Schema<AItemTermometrController>& s);

    virtual void StartOperationAction();
    virtual void FinishOperationAction() { MoveInFinalPosistion(); }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the picture they are given
    virtual void SetSprite(std::shared_ptr<Engine::Sprite>) {}
    virtual void PlayAnimation(const std::string&) {}
    virtual void ResetAnimation() {}
    virtual void PunchScale();
    // Called by the patient with the hint spot the item attaches to.
    virtual void OnCharacterCollision(Engine::GameObject& hint);

    void OnStartDrag();
    void OnEndDrag();
    void MoveBack();
    void MoveInFinalPosistion();
    // Gives the object's renderers and those below it the layer: the object takes `order`, its
    // i-th child order + i, and each child's children go on from the child's number.
    static void ChangeLayer(Engine::GameObject& object, const std::string& layerName, int order);

    void PostEventOperationPillFinished() { operationPillFinished.Raise(); }
    void PostEventOperationGlassFinished() { operationGlassFinished.Raise(); }
    bool CanDrag() const { return canDrag; }
    void ColliderEnable(bool enable);
    void TriggerEnable(bool enable);
    void SetDragPossibility(bool possible) { canDrag = possible; }
    void Disable();
    Engine::Vec3 LastPosition() const { return lastPosition; }

protected:
    // The steps every item takes on attaching, after its own.
    void AttachTo(Engine::GameObject& hint);
    // Turns the thermometer over, detaches it and sends it to its final place.
    void FinishOperationWithCharacter();
    // A while after the detach, once the thermometer lies still.
    virtual void AfterDetach() {}
    void LayAmongPersonage();

private:
    void MoveTo(Engine::Vec3 goal, bool world, const std::function<void()>& then);

    Engine::Ref<Engine::GameObject> lastParent;
    Engine::Vec3 lastPosition;
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Vec3 positionDest;
    bool canDrag = true;
};

}  // namespace Game
