/*
 * Lets a tray bottle fill the syringe only if its colour was drawn. The drawn number marks the
 * matching bottles, and a trigger contact with the tagged syringe then offers the liquid.
 */
#include "Game/Scripts/Examinations/Ravavevovo/TrayBottleController.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/World/FieldCodec.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoController.h"

namespace Game {

void TrayBottleController::Reflect(Engine::Schema<TrayBottleController>& s)
{
    s.Field("liquidColor", &Self::liquidColor).Field("colorIndex", &Self::colorIndex);
}

void TrayBottleController::OnEnable()
{
    ListenWhileEnabled(RavavevovoController::randBottleColorSet, &Self::OnRandBottleColorSet);
}

void TrayBottleController::OnRandBottleColorSet(int colour)
{
    // With 163 drawn, a bottle numbered 163 goes on to announce itself and one numbered 164 stops
    // here.
    if (colour != colorIndex) return;
    isTargetColor = true;
    bottleSet.Raise(&gameObject());
}

void TrayBottleController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (!isTargetColor || gaveLiquid || !other.gameObject().CompareTag(injectorTag)) return;
    auto* syringe = other.gameObject().GetComponent<MovableInjector>();
    // The syringe has the last word: if it refuses, gaveLiquid stays false and a later contact can
    // try again.
    if (syringe && syringe->OnTrayBottleCollision(gameObject(), liquidColor)) gaveLiquid = true;
}

ENGINE_REGISTER_COMPONENT(TrayBottleController);

}  // namespace Game
