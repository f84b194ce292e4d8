/*
 * Moves an item through its whole trip: picked up, carried, then either sent back or fixed to the
 * patient and later put away. Both journeys go through MoveTo, which bars dragging until the item
 * arrives. The start of a drag records the place and scale that a failed drop restores, so
 * OnStartDrag must come before OnEndDrag. Attaching switches the drag component off, and
 * FinishOperationWithCharacter later frees the item and hands it to the finishing step.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/AItemTermometrController.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/DragableTermometrObject.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr std::string_view throwSound = "Throw";
constexpr float turnSeconds = 0.3f;
constexpr Engine::Vec3 restingTurn{0, 180, 90};

float Distance(Engine::Vec3 a, Engine::Vec3 b)
{
    // Depth is left out, so a difference in z does not lengthen a move.
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void AItemTermometrController::Reflect(Engine::Schema<AItemTermometrController>& s)
{
    s.Field("collider", &Self::collider)
        .Field("colliderTrigger", &Self::colliderTrigger)
        .Field("finalPosition", &Self::finalPosition)
        .Field("personageLayer", &Self::personageLayer)
        .Field("personageOrder", &Self::personageOrder)
        .Method("PunchScale", &Self::PunchScale)
        .Method("Disable", &Self::Disable);
}

void AItemTermometrController::StartOperationAction()
{
    Engine::Tween::Scale(gameObject(), 1.f, growSeconds);
}

void AItemTermometrController::PunchScale()
{
    // A growth still running would go on changing the scale, so it is killed and the scale set to
    // full before the punch starts from it.
    Engine::Tweens::Kill(gameObject());
    gameObject().SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(gameObject(), {0.1f, 0.1f, 1}, 2, 3, 0).SetEase(Engine::Ease::Linear);
}

void AItemTermometrController::OnStartDrag()
{
    startDrag.Raise();
    ColliderEnable(false);
    // The tip meets the patient only while carried, so that an item brought in on a tray or put
    // down beside the bed never attaches by itself.
    TriggerEnable(true);
    AudioController::PlaySound(throwSound, StreamGroup::FX);
    lastParent = gameObject().Parent();
    // The position is kept in the parent's space, which is why MoveBack asks for a local move.
    lastPosition = gameObject().LocalPosition();
    startScale = gameObject().LocalScale();
}

void AItemTermometrController::OnEndDrag()
{
    ColliderEnable(true);
    gameObject().SetLocalScale(startScale);
    MoveBack();
    dropShort.Raise();
}

void AItemTermometrController::MoveTo(Engine::Vec3 goal, bool world, const std::function<void()>& then)
{
    ResetAnimation();
    // A drag begun halfway would record that spot as the place to return to, so dragging stays
    // barred until the tween completes.
    canDrag = false;
    AudioController::PlaySound(throwSound, StreamGroup::FX);
    positionDest = goal;
    auto from = world ? gameObject().Position() : gameObject().LocalPosition();
    // The time grows with the distance to keep the speed even: 10 units take 0.5 seconds.
    float seconds = Distance(from, goal) * secondsPerUnit;
    auto tween = world ? Engine::Tween::Move(gameObject(), goal, seconds)
                       : Engine::Tween::LocalMove(gameObject(), goal, seconds);
    tween.SetEase(Engine::Ease::Linear).OnComplete([self = Engine::Ref<AItemTermometrController>(this), then] {
        auto* item = self.Get();
        if (!item) return;
        // Set before the follow-up runs, so the follow-up has the last word on whether the item
        // can be dragged.
        item->canDrag = true;
        if (then) then();
    });
}

void AItemTermometrController::MoveBack()
{
    MoveTo(lastPosition, false, {});
}

void AItemTermometrController::MoveInFinalPosistion()
{
    auto* place = finalPosition.Get();
    // Without a final place the item stays where it is and no finish is raised.
    if (!place) return;
    MoveTo(place->Position(), true, [self = Engine::Ref<AItemTermometrController>(this)] {
        auto* item = self.Get();
        if (!item || !item->finalPosition) return;
        item->gameObject().SetParent(item->finalPosition.Get(), true);
        // Raised after the change of parent, so listeners find the thermometer already under its
        // final place.
        operationTermometrFinished.Raise(&item->gameObject());
    });
}

void AItemTermometrController::ChangeLayer(Engine::GameObject& object, const std::string& layerName, int order)
{
    for (auto* renderer : object.GetComponents<Engine::Renderer2D>()) {
        renderer->sortingLayerName = layerName;
        renderer->sortingOrder = order;
    }
    int running = order;
    // From order 4 the children get 5 and 6, and the first child's own children start at 6 again,
    // so numbers can repeat across branches.
    for (auto& child : object.Children()) ChangeLayer(*child, layerName, ++running);
}

void AItemTermometrController::LayAmongPersonage()
{
    ChangeLayer(gameObject(), personageLayer, personageOrder);
}

void AItemTermometrController::ColliderEnable(bool enable)
{
    if (auto* c = collider.Get()) c->SetEnabled(enable);
}

void AItemTermometrController::TriggerEnable(bool enable)
{
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(enable);
}

void AItemTermometrController::Disable()
{
    gameObject().SetActive(false);
}

void AItemTermometrController::OnCharacterCollision(Engine::GameObject& hint)
{
    AttachTo(hint);
}

void AItemTermometrController::AttachTo(Engine::GameObject& hint)
{
    // Switched off first, so that letting go of the finger no longer counts as a failed drop and
    // sends the item back.
    if (auto* drag = GetComponent<DragableTermometrObject>()) drag->SetEnabled(false);
    gameObject().SetParent(&hint, false);
    // Zero position and angles set the item exactly on the hint spot, turned the way the spot is.
    gameObject().SetLocalPosition({0, 0, 0});
    gameObject().SetLocalEulerAngles({0, 0, 0});
    ColliderEnable(true);
    // The tip has done its work; left on, it could meet the patient again.
    TriggerEnable(false);
    canDrag = false;
}

void AItemTermometrController::FinishOperationWithCharacter()
{
    // The turn happens while the item is still on the patient. It is detached after 0.3 seconds,
    // the finishing step starts at once, and AfterDetach follows another 0.3 seconds later.
    Engine::Tween::Rotate(gameObject(), restingTurn, turnSeconds)
        .OnComplete([self = Engine::Ref<AItemTermometrController>(this)] {
            auto* item = self.Get();
            if (!item) return;
            item->gameObject().SetParent(nullptr, true);
            item->gameObject().SetLocalScale({1, 1, 1});
            item->FinishOperationAction();
            Qel::DelayedCallHandler::Invoke(item, {item, [item] { item->AfterDetach(); }}, turnSeconds);
        });
}

ENGINE_REGISTER_COMPONENT(AItemTermometrController);

}  // namespace Game
