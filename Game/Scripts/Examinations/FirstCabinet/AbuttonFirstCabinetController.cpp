/*
 * Runs the tap and glow of a shelf button. Start and Shine fire the glow trigger, while OnTap
 * passes through canTap to the virtual OnTapAction, which closes that gate and asks for the idle
 * state. When a toy comes back, the itemBack event reaches the enabled buttons, and those whose
 * type matches call their virtual Show, which is empty here and left to subclasses.
 */
#include "Game/Scripts/Examinations/FirstCabinet/AbuttonFirstCabinetController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/World/FieldCodec.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

namespace Game {

namespace {
const bool registered = [] {
    using T = FirstCabinetToysTypes;
    Engine::RegisterEnum<T>(
        {{"SHARMANKA", T::SHARMANKA}, {"BEANBAG", T::BEANBAG}, {"CANDIE", T::CANDIE}, {"MOUSE", T::MOUSE}});
    return true;
}();
}  // namespace

void AbuttonFirstCabinetController::Reflect(Engine::Schema<AbuttonFirstCabinetController>& s)
{
    s.Field("type", &Self::type)
        .Field("animator", &Self::animator)
        .Method("OnTap", &Self::OnTap)
        .Method("Shine", &Self::Shine);
}

void AbuttonFirstCabinetController::OnEnable()
{
    ListenWhileEnabled(AItemFirstCabinetController::itemBack, &Self::OnItemBack);
}

void AbuttonFirstCabinetController::OnItemBack(FirstCabinetToysTypes returned)
{
    if (returned == type) Show();
}

void AbuttonFirstCabinetController::OnTap()
{
    if (canTap) OnTapAction();
}

void AbuttonFirstCabinetController::Shine()
{
    if (!animator) return;
    // The opposite trigger is cleared first, since one still waiting could pull the animator
    // straight back out of the glow.
    animator->ResetTrigger(idleTrigger);
    animator->SetTrigger(shineTrigger);
}

void AbuttonFirstCabinetController::OnTapAction()
{
    // Closed before the animator check, so a button without an animator also takes a single tap.
    canTap = false;
    if (!animator) return;
    animator->ResetTrigger(shineTrigger);
    animator->SetTrigger(idleTrigger);
}

void AbuttonFirstCabinetController::PostEventTapOnInventarPanelItem()
{
    tapOnInventarPanelItem.Raise(type);
}

ENGINE_REGISTER_COMPONENT(AbuttonFirstCabinetController);

}  // namespace Game
