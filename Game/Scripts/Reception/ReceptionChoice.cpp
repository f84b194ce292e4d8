/*
 * Handles the tap, cloud and collider for the reception's targets that are not patients. The cloud
 * and the collider are switched separately, so a target can show its cloud before it accepts
 * touches. A touch closes the target first and then calls RaiseTap, through which the derived
 * class raises its own event.
 */
#include "Game/Scripts/Reception/ReceptionChoice.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Reception/ReceptionSceneController.h"
#include "Game/Scripts/Reception/ThinkCloudController.h"

namespace Game {

void ReceptionChoice::Reflect(Engine::Schema<ReceptionChoice>& s)
{
    s.Field("cloudController", &Self::cloudController).Field("collider", &Self::collider);
}

void ReceptionChoice::Awake()
{
    if (!collider) collider = gameObject().GetComponent<Engine::Collider2D>();
}

void ReceptionChoice::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
    ListenWhileEnabled(ReceptionSceneController::startCloud, &Self::Activate);
}

void ReceptionChoice::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject() || !ColliderOn()) return;
    // Closing before the event means a further touch already fails the ColliderOn check.
    DisableCollider();
    CloudHide();
    RaiseTap();
}

void ReceptionChoice::CloudHide()
{
    if (auto* cloud = cloudController.Get()) cloud->ShowCloud(false);
}

void ReceptionChoice::Activate()
{
    // Unlike a patient's Activate, this leaves the collider as it is; ActivateCollider has to be
    // called as well before a touch counts.
    if (auto* cloud = cloudController.Get()) cloud->ShowCloud(true);
}

void ReceptionChoice::Deactivate()
{
    DisableCollider();
    CloudHide();
}

void ReceptionChoice::ActivateCollider()
{
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

void ReceptionChoice::DisableCollider()
{
    if (auto* c = collider.Get()) c->SetEnabled(false);
}

bool ReceptionChoice::ColliderOn() const
{
    auto* c = collider.Get();
    return c && c->IsActiveAndEnabled();
}

void ReceptionChoice::ShowHintOnce()
{
    if (auto* cloud = cloudController.Get()) cloud->HintOnce();
}

void ReceptionChoice::ShowHintLoop()
{
    if (auto* cloud = cloudController.Get()) cloud->HintLoop();
}

// Both derived classes are defined wholly in the header and are registered here beside their base.
ENGINE_REGISTER_COMPONENT(ReceptionChoice);
ENGINE_REGISTER_COMPONENT(HollinReceptionController);
ENGINE_REGISTER_COMPONENT(UrgentCallReceptionController);

}  // namespace Game
