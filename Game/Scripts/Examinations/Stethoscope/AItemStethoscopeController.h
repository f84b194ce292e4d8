#pragma once
// The base of the stethoscope scene's draggable items (the stethoscope head and the remedies on
// the tray): it remembers its home, arms its trigger while dragged, slides home when dropped and
// says when a remedy has been taken through operationPillFinished. DragableStetoscopeObject
// calls OnStartDrag and OnEndDrag.

#include <memory>
#include <string>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
struct Sprite;
}  // namespace Engine

namespace Game {

class AItemStethoscopeController : public Engine::Component {
    ENGINE_COMPONENT(AItemStethoscopeController, Engine::Component)
public:
    static inline Engine::Event<> operationPillFinished;
    // Seconds of a return move per world unit, so a far throw takes longer.
    static constexpr float returnSecondsPerUnit = 0.05f;
    static constexpr float growSeconds = 0.5f;

    Engine::Ref<Engine::Collider2D> colliderTrigger;
    // World position it returns to; taken before the first frame.
    Engine::Vec3 finalPosition;
    Engine::Vec3 lastPosition;
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Ref<Engine::GameObject> startParent;
    Engine::Vec3 positionDest;
    bool canDrag = true;

    static void Reflect(Engine::Schema<AItemStethoscopeController>& s);

    virtual void OnStartDrag();
    virtual void OnEndDrag();
    virtual void StartOperationAction();
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the picture they are given
    virtual void SetSprite(std::shared_ptr<Engine::Sprite>) {}
    virtual void PlayAnimation(const std::string&) {}
    virtual void ResetAnimation() {}

    void MoveBack();
    // Home for good: it can no longer be dragged.
    void MoveInFinalPosistion();
    void TriggerEnable(bool enable);
    bool CanDrag() const { return canDrag; }
    void SetDragPossibility(bool value) { canDrag = value; }
    void Disable();
    void PostEventOperationPillFinished() { operationPillFinished.Raise(); }
    bool Moving() const { return move_.IsActive(); }

protected:
    void Start() override;
    // Docks on `anchor` at its origin, unturned, and stops being draggable.
    void DockOn(Engine::GameObject& anchor);

private:
    Engine::Tween move_;
};

}  // namespace Game
