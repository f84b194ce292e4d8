/*
 * Supplies BandFigure with the running track's motions, sounds and stopping steps. Correct taps go
 * to Act, and the indicator's value is stored as speed.
 */
#include "Game/Scripts/Exercise/RunnerTrackController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/HollinRunnerTrackController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
void StopRunSounds()
{
    // Stops the run loops by name, so other effects play on, unlike StopBandSounds, which releases
    // the whole FX group.
    for (auto* sound : {"runroad_1", "runroad_2", "runroad_3"}) AudioController::StopSound(sound, StreamGroup::FX);
}
}  // namespace

const std::vector<ExerciseBand>& RunnerTrackController::Bands()
{
    // Built once, on the first call, so the returned reference stays good. The top three bands
    // share one sound and differ only in motion.
    static const std::vector<ExerciseBand> bands{
        {0.0f, 0.2f, "racetrack_2_run", "runroad_1"}, {0.2f, 0.4f, "racetrack_3_run", "runroad_2"},
        {0.4f, 0.6f, "racetrack_4_run", "runroad_3"}, {0.6f, 0.8f, "racetrack_5_run", "runroad_3"},
        {0.8f, 1.0f, "racetrack_6_run", "runroad_3"},
    };
    return bands;
}

void RunnerTrackController::Reflect(Engine::Schema<RunnerTrackController>& s)
{
    BandFigure::Reflect(s);
}

void RunnerTrackController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::Act);
    ListenWhileEnabled(HollinRunnerTrackController::filledValueChanged, &Self::OnFilledValueChanged);
}

void RunnerTrackController::StopBandSounds()
{
    AudioController::Release(StreamGroup::FX);
}

void RunnerTrackController::Stop()
{
    // Comes before the early return so that the pace is restored even when he already stands idle.
    figure.SetTimeScale(startSpeed);
    if (figure.IsCurrent(idleMotion)) return;
    StopRunSounds();
    figure.Play(idleMotion, true);
}

void RunnerTrackController::OnFinish()
{
    StopRunSounds();
    finish = true;
    figure.PlayUnlessCurrent(idleMotion, true);
}

ENGINE_REGISTER_COMPONENT(RunnerTrackController);

}  // namespace Game
