#include "Game/Scripts/Exercise/RunnerTrackController.h"

#include "Engine/Animation/SkeletonAnimation.h"

#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/HollinRunnerTrackController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr const char* idle = "racetrack_0_idle";

void StopRunSounds()
{
    for (auto* sound : {"runroad_1", "runroad_2", "runroad_3"}) AudioController::StopSound(sound, StreamGroup::FX);
}
}  // namespace

const std::vector<ExerciseBand>& RunnerTrackController::Bands()
{
    static const std::vector<ExerciseBand> bands{
        {0.0f, 0.2f, "racetrack_2_run", "runroad_1"}, {0.2f, 0.4f, "racetrack_3_run", "runroad_2"},
        {0.4f, 0.6f, "racetrack_4_run", "runroad_3"}, {0.6f, 0.8f, "racetrack_5_run", "runroad_3"},
        {0.8f, 1.0f, "racetrack_6_run", "runroad_3"},
    };
    return bands;
}

void RunnerTrackController::Reflect(Engine::Schema<RunnerTrackController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("startSpeed", &Self::startSpeed)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

void RunnerTrackController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::OnTap);
    ListenWhileEnabled(HollinRunnerTrackController::filledValueChanged, &Self::OnFilledValueChanged);
}

void RunnerTrackController::Start()
{
    speed = startSpeed;
    figure.Play(idle, true);
}

void RunnerTrackController::OnTap()
{
    if (finish) return;
    if (!runStarted) {
        runStarted = true;
        float start = figure.Play("racetrack_1_start", false);
        ExerciseFigure::After(this, start, [this] { ChooseBand(); });
    } else if (speed <= 1.1f) {
        ChooseBand();
    }
    tapOn.Raise();
}

void RunnerTrackController::ChooseBand()
{
    // A new pace silences every effect of the scene, not only the last run loop.
    figure.ChooseBand(Bands(), speed, [] { AudioController::Release(StreamGroup::FX); });
    if (speed < 1 || finish) return;
    finished.Raise();
    OnFinish();
}

void RunnerTrackController::BackAction()
{
    if (speed > startSpeed) {
        ChooseBand();
        return;
    }
    speed = startSpeed;
    runStarted = false;
    figure.SetTimeScale(startSpeed);
    if (figure.IsCurrent(idle)) return;
    StopRunSounds();
    figure.Play(idle, true);
}

void RunnerTrackController::OnFinish()
{
    StopRunSounds();
    finish = true;
    figure.PlayUnlessCurrent(idle, true);
}

ENGINE_REGISTER_COMPONENT(RunnerTrackController);

}  // namespace Game
