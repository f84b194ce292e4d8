/*
 * Sets and clears the glow trigger on the button's animator and raises the two shared events with
 * the button's operation. The events are static, so a listener hears all buttons and tells them
 * apart by operationType.
 */
#include "Game/Scripts/Injection/AButtonInjectionController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/World/FieldCodec.h"

namespace Game {

void AButtonInjectionController::Shine()
{
    if (!animator) {
        Engine::Log::Error("{} has no animator to shine", gameObject().Path());
        return;
    }
    animator->SetTrigger(shineTrigger);
}

void AButtonInjectionController::OnTapAction()
{
    // A button without an animator is accepted quietly here, whereas Shine logs an error.
    if (animator) animator->ResetTrigger(shineTrigger);
}

void AButtonInjectionController::PostEventTapOnInventarPanelItem()
{
    tapOnInventarPanelItem.Raise(operationType);
}

void AButtonInjectionController::PostEventTapOnAuxiliaryPanelItem(std::shared_ptr<Engine::Sprite> picture)
{
    tapOnAuxiliaryPanelItem.Raise(operationType, std::move(picture));
}

namespace {
// A static initialiser, run once for its side effect of giving the enum's values their names; the
// bool exists only to hold the call. A new operation needs an entry here to have a name.
const bool registered = [] {
    using T = InjectionOperationType;
    Engine::RegisterEnum<T>({{"STERILIZATION", T::STERILIZATION},
                             {"INJECTION", T::INJECTION},
                             {"PLASTER", T::PLASTER},
                             {"STICKER", T::STICKER},
                             {"STAMP", T::STAMP}});
    return true;
}();
}  // namespace

void AButtonInjectionController::Reflect(Engine::Schema<AButtonInjectionController>& s)
{
    s.Field("operationType", &Self::operationType)
        .Field("animator", &Self::animator)
        .Method("OnTap", &Self::OnTap)
        .Method("Shine", &Self::Shine);
}

ENGINE_REGISTER_COMPONENT(AButtonInjectionController);

}  // namespace Game
