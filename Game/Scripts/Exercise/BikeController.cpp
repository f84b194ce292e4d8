/*
 * Sets the pace of the bike's looping motion from two kinds of event. Value events only store the
 * pace in speed; an accepted circle or a BackAction call then hands it to the playing track.
 * BackAction at or below startSpeed returns the figure to rest, and OnFinish shuts circles out.
 */
#include "Game/Scripts/Exercise/BikeController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Exercise/HollinBikeController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void BikeController::Reflect(Engine::Schema<BikeController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("startSpeed", &Self::startSpeed)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

void BikeController::OnEnable()
{
    ListenWhileEnabled(CircleGestureDetection::correctMovement, &Self::OnCircle);
    ListenWhileEnabled(HollinBikeController::filledValueChanged, &Self::OnFilledValueChanged);
}

void BikeController::Start()
{
    lastDrag = Engine::Time::TimeSinceStart();
    speed = startSpeed;
    figure.Play("velo_idle", true);
}

void BikeController::OnCircle()
{
    // lastDrag is set once, in Start, so this measures the time since the start and not since the
    // previous circle.
    if (finish || Engine::Time::TimeSinceStart() - lastDrag <= warmUpSeconds) return;
    // Speed 2 means a full indicator (value 1), where circles change nothing more.
    if (speed >= 2) return;
    if (!figure.IsCurrent("velo_idle_2")) {
        figure.Play("velo_idle_2", true);
        AudioController::StopSound(loopSound, StreamGroup::FX);
        AudioController::PlaySound(loopSound, StreamGroup::FX, ExerciseFigure::loopVolume, true);
    }
    // Comes after Play, which puts a new entry on the track. A value of 0.4 has stored speed 1.4,
    // so the pedals turn 1.4 times as fast.
    figure.SetTimeScale(speed);
}

void BikeController::BackAction()
{
    if (speed > startSpeed) {
        figure.SetTimeScale(speed);
        return;
    }
    speed = startSpeed;
    figure.SetTimeScale(startSpeed);
    if (figure.IsCurrent("velo_idle")) return;
    figure.Play("velo_idle", true);
    AudioController::StopSound(loopSound, StreamGroup::FX);
}

void BikeController::OnFinish()
{
    finish = true;
    figure.SetTimeScale(startSpeed);
    figure.PlayUnlessCurrent("velo_idle", true);
}

ENGINE_REGISTER_COMPONENT(BikeController);

}  // namespace Game
