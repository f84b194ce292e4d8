/*
 * Keeps the scene's registered patient and ties a figure to the controller's two events: joy when
 * the look is confirmed, the walk out at the end.
 */
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPatient.h"

#include "Engine/World/RunStatic.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightController.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<MeasurementWeightPatient>> instance;
}  // namespace

MeasurementWeightPatient* MeasurementWeightPatient::Instance()
{
    return instance->Get();
}

void MeasurementWeightPatient::Awake()
{
    if (!instance->Get()) *instance = Engine::Ref<MeasurementWeightPatient>(this);
}

void MeasurementWeightPatient::OnEnable()
{
    // Both subscriptions hold while the figure is enabled, so one that is switched off does not
    // react.
    ListenWhileEnabled(MeasurementWeightController::final, &Self::Final);
    ListenWhileEnabled(MeasurementWeightController::skinSet, &Self::OnSkinSet);
}

ENGINE_REGISTER_COMPONENT(MeasurementWeightPatient);

}  // namespace Game
