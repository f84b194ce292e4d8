/*
 * Carries an object from the grab to a drop or back home, while the static instance names it so
 * that a drop target can find it. canMove goes false at the grab and comes back through
 * OnDropAction or at the end of the slide home, so an object still sliding cannot be caught. The
 * object's parent at the end of the drag decides which of the two happens.
 */
#include "Game/Scripts/DragDrop/DragObjectController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"

namespace Game {

namespace {
// A reference, so that a dragged object destroyed mid-drag (its scene left) reads as no drag.
Engine::RunStatic<Engine::Ref<DragObjectController>> instance;
}  // namespace

DragObjectController* DragObjectController::Instance()
{
    return instance->Get();
}

void DragObjectController::SetInstance(DragObjectController* controller)
{
    *instance = controller ? Engine::Ref<DragObjectController>(controller) : Engine::Ref<DragObjectController>();
}

void DragObjectController::Awake()
{
    coll = GetComponent<Engine::Collider2D>();
    startParent = gameObject().Parent();
    hadParent = gameObject().Parent() != nullptr;
    // Kept in local coordinates, because the slide home is a local move under the same parent.
    startPosition = gameObject().LocalPosition();
    startScale = gameObject().LocalScale();
}

void DragObjectController::OnDisable()
{
    // A drag cut off by switching the object off must not leave it registered as dragged.
    if (Instance() == this) SetInstance(nullptr);
    inMove = false;
}

void DragObjectController::OnBeginDrag(Engine::PointerEventData&)
{
    if (!canMove) return;
    canMove = false;
    SetInstance(this);
    // Off during the drag, so that the pointer can hit the target underneath instead of the object
    // itself.
    if (auto* c = coll.Get()) c->SetEnabled(false);
    inMove = true;
    OnBeginDragAction();
}

void DragObjectController::OnDrag(Engine::PointerEventData&)
{
    if (!Instance() || !inMove) return;
    auto screen = Engine::Input::MousePosition();
    auto* camera = Engine::Camera::Main();
    Engine::Vec2 world = camera ? camera->ScreenToWorld(screen) : Engine::Screen::ScreenToWorld(screen);
    // A pointer at world (4, 2) with offsetMovement (1, 0.5) puts the object at (3, 1.5), at depth
    // 0.
    gameObject().SetPosition({world.x - offsetMovement.x, world.y - offsetMovement.y, 0});
    OnDragAction();
}

void DragObjectController::OnEndDrag(Engine::PointerEventData&)
{
    if (Instance() == this) SetInstance(nullptr);
    if (auto* c = coll.Get()) c->SetEnabled(true);
    inMove = false;
    // An object that began under a parent must now have a different one to count as dropped; one
    // that began without a parent needs only to have gained one.
    bool moved = hadParent ? gameObject().Parent() != startParent.Get() : gameObject().Parent() != nullptr;
    if (moved)
        OnDropAction();
    else
        OnBackAction();
}

// canMove is private, so an override of this or of OnBackAction has to call the base version for
// the object to become draggable again.
void DragObjectController::OnDropAction()
{
    canMove = true;
}

void DragObjectController::OnBackAction()
{
    Engine::Tween::LocalMove(gameObject(), startPosition, backSeconds).SetEase(Engine::Ease::Linear).OnComplete([this] {
        CompleteMoveBack();
        canMove = true;
    });
}

ENGINE_REGISTER_COMPONENT(DragObjectController);

}  // namespace Game
