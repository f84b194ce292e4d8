/*
 * Keeps one registered patient for the scene and ties an enabled figure to the controller's
 * events, so that it rejoices at a new skin and walks out at the end.
 */
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPatient.h"

#include "Engine/World/RunStatic.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightController.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<MeasurementHeightPatient>> instance;
}  // namespace

MeasurementHeightPatient* MeasurementHeightPatient::Instance()
{
    return instance->Get();
}

void MeasurementHeightPatient::Awake()
{
    // A figure waking while another is registered leaves that one in place.
    if (!instance->Get()) *instance = Engine::Ref<MeasurementHeightPatient>(this);
}

void MeasurementHeightPatient::OnEnable()
{
    ListenWhileEnabled(MeasurementHeightController::final, &Self::Final);
    ListenWhileEnabled(MeasurementHeightController::skinSet, &Self::OnSkinSet);
}

ENGINE_REGISTER_COMPONENT(MeasurementHeightPatient);

}  // namespace Game
