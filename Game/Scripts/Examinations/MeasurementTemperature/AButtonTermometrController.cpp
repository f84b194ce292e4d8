/*
 * Plays a button's shine on request and reports taps with the thermometer kind set on it, and
 * makes the kind names known to scene loading.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/AButtonTermometrController.h"

#include "Engine/Animation/Animator.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void AButtonTermometrController::Reflect(Engine::Schema<AButtonTermometrController>& s)
{
    s.Field("termometrType", &Self::termometrType)
        .Field("animator", &Self::animator)
        .Method("OnTap", &Self::OnTap)
        .Method("Shine", &Self::Shine);
}

namespace {
constexpr const char* shineTrigger = "Shine";

// Scene files name a kind by its member, as in termometrType="LISER".
const bool registered = [] {
    using T = TermometrType;
    // Runs during static initialisation, through the constant it fills; a new kind needs its name
    // added here before scene files can use it.
    Engine::RegisterEnum<T>({{"SIMPLE", T::SIMPLE}, {"ELECTRO", T::ELECTRO}, {"LISER", T::LISER}});
    return true;
}();
}  // namespace

void AButtonTermometrController::Shine()
{
    if (auto* a = animator.Get()) a->SetTrigger(shineTrigger);
}

void AButtonTermometrController::OnTapAction()
{
    // Clears a shine that was asked for but has not started, so that it does not play after the
    // choice is made.
    if (auto* a = animator.Get()) a->ResetTrigger(shineTrigger);
    Qel::AudioController::PlaySound("btn", Qel::StreamGroup::FX);
    tapOnInventarPanelItem.Raise(termometrType);
}

ENGINE_REGISTER_COMPONENT(AButtonTermometrController);
ENGINE_REGISTER_COMPONENT(TermometrButton);

}  // namespace Game
