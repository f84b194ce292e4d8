/*
 * Drives Hollin's bounces from taps and the indicator's value, which arrives through a static
 * event and is kept as speed. The ball lying in the scene is switched off by a gesture and comes
 * back only after a stopping clip has played out. Stop and OnFinish both silence the bounces and
 * leave through StopAndThen, differing in the motion that follows.
 */
#include "Game/Scripts/Exercise/JumpBallController.h"

#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/HollinJumpBallController.h"
#include "Game/Scripts/Exercise/TapGestureDetection.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

const std::vector<ExerciseBand>& JumpBallController::Bands()
{
    // The upper three bands share one sound, so it changes only at 0.3: a value of 0.25 goes with
    // ball_1, 0.7 with ball_2.
    static const std::vector<ExerciseBand> bands{
        {0.0f, 0.3f, "boll_2", "ball_1"},
        {0.3f, 0.6f, "boll_3", "ball_2"},
        {0.6f, 0.8f, "boll_4", "ball_2"},
        {0.8f, 1.0f, "boll_5", "ball_2"},
    };
    return bands;
}

void JumpBallController::Reflect(Engine::Schema<JumpBallController>& s)
{
    BandFigure::Reflect(s);
    s.Field("ball", &Self::ball);
}

void JumpBallController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::Act);
    ListenWhileEnabled(HollinJumpBallController::filledValueChanged, &Self::OnFilledValueChanged);
}

void JumpBallController::OnGesture()
{
    if (auto* b = ball.Get()) b->SetActive(false);
}

// Names the sounds by hand, so a new sound in the bands needs a line here as well.
void JumpBallController::StopBandSounds()
{
    AudioController::StopSound("ball_1", StreamGroup::FX);
    AudioController::StopSound("ball_2", StreamGroup::FX);
}

void JumpBallController::StopAndThen(const char* idle, bool loop)
{
    // The upper bound is left out, so this picks boll_stop_1 or boll_stop_2.
    auto stop = "boll_stop_" + std::to_string(Engine::Random::Range(1, 3));
    if (figure.IsCurrent(stop)) return;
    float length = figure.Play(stop, false);
    // The callback runs after this call has returned, so it keeps its own copy of the name.
    std::string next = idle;
    ExerciseFigure::After(this, length, [this, next, loop] {
        if (auto* b = ball.Get()) b->SetActive(true);
        if (loop && figure.IsCurrent(next)) return;
        figure.Play(next, loop);
    });
}

void JumpBallController::Stop()
{
    StopBandSounds();
    StopAndThen(idleMotion, true);
}

void JumpBallController::OnFinish()
{
    StopBandSounds();
    finish = true;
    StopAndThen("breathes", true);
}

ENGINE_REGISTER_COMPONENT(JumpBallController);

}  // namespace Game
