#pragma once
// The base of the instruments of the injections scene (cotton wool, injector, plaster, stamp): it
// remembers where it lies, swaps its touch collider for its trigger while dragged, slides back when
// dropped, flies home and hides when its operation is done, and says so through operationFinished.
// The scene's drag handler calls OnStartDrag and OnEndDrag.

#include <memory>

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

class AItemInjectionController : public Engine::Component {
    ENGINE_COMPONENT(AItemInjectionController, Engine::Component)
public:
    static inline Engine::Event<> operationFinished;
    // Seconds of a return move per world unit of distance, so a far throw takes longer.
    static constexpr float returnSecondsPerUnit = 0.05f;
    static constexpr float growSeconds = 0.5f;

    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::Collider2D> colliderTrigger;
    // World position when created: home of MoveInStart.
    Engine::Vec3 startPosition;
    // Local position, scale and parent at the last drag start: where MoveBack returns to.
    Engine::Vec3 lastPosition;
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Ref<Engine::GameObject> startParent;
    // World target of the fly in progress.
    Engine::Vec3 positionDest;
    bool canDrag = true;

    // In the .cpp, where the referenced component types are complete.
    static void Reflect(Engine::Schema<AItemInjectionController>& s);

    void OnStartDrag();
    void OnEndDrag();
    void MoveBack();
    void MoveInStart();
    bool CanDrag() const { return canDrag; }
    void SetDragPossibility(bool value) { canDrag = value; }
    void ColliderEnable(bool enable);
    void TriggerEnable(bool enable);

    // Grows in.
    virtual void StartOperationAction();
    // Shrinks away.
    virtual void PauseOperationAction();
    // Raises operationFinished, then flies home.
    virtual void FinishOperationAction();
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the picture they are given
    virtual void SetSprite(std::shared_ptr<Engine::Sprite>) {}
    virtual void PlayAnimation(const std::string&) {}
    virtual void ResetAnimation() {}

protected:
    void Awake() override;
    // Scale and fly through these, so that a grab in mid-motion takes the resting scale and place
    // the motion was heading for instead of a frame of it.
    void ScaleTo(float scale, float seconds);
    void FlyTo(Engine::Vec3 worldTarget, float seconds);

private:
    Engine::Tween scaleTween_;
    Engine::Tween flyTween_;
    Engine::Vec3 restingScale_{1, 1, 1};
};

}  // namespace Game
