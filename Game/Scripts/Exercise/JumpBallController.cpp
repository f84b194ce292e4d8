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

namespace {
void StopBallSounds()
{
    AudioController::StopSound("ball_1", StreamGroup::FX);
    AudioController::StopSound("ball_2", StreamGroup::FX);
}
}  // namespace

const std::vector<ExerciseBand>& JumpBallController::Bands()
{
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
    s.Field("animator", &Self::animator)
        .Field("ball", &Self::ball)
        .Field("startSpeed", &Self::startSpeed)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

void JumpBallController::OnEnable()
{
    ListenWhileEnabled(TapGestureDetection::correctTap, &Self::OnTap);
    ListenWhileEnabled(HollinJumpBallController::filledValueChanged, &Self::OnFilledValueChanged);
}

void JumpBallController::Start()
{
    speed = startSpeed;
    figure.Play("boll_0_idle", true);
}

void JumpBallController::OnTap()
{
    if (finish) return;
    if (auto* b = ball.Get()) b->SetActive(false);
    if (!jumpBallStarted) {
        jumpBallStarted = true;
        float mount = figure.Play("boll_1", false);
        ExerciseFigure::After(this, mount, [this] { ChooseBand(); });
    } else if (speed <= 1.1f) {
        ChooseBand();
    }
    tapOn.Raise();
}

void JumpBallController::ChooseBand()
{
    figure.ChooseBand(Bands(), speed, StopBallSounds);
    if (speed < 1 || finish) return;
    finished.Raise();
    OnFinish();
}

void JumpBallController::StopAndThen(const char* idle, bool loop)
{
    auto stop = "boll_stop_" + std::to_string(Engine::Random::Range(1, 3));
    if (figure.IsCurrent(stop)) return;
    float length = figure.Play(stop, false);
    std::string next = idle;
    ExerciseFigure::After(this, length, [this, next, loop] {
        if (auto* b = ball.Get()) b->SetActive(true);
        if (loop && figure.IsCurrent(next)) return;
        figure.Play(next, loop);
    });
}

void JumpBallController::BackAction()
{
    if (speed > startSpeed) {
        ChooseBand();
        return;
    }
    StopBallSounds();
    speed = startSpeed;
    jumpBallStarted = false;
    StopAndThen("boll_0_idle", true);
}

void JumpBallController::OnFinish()
{
    StopBallSounds();
    finish = true;
    StopAndThen("breathes", true);
}

ENGINE_REGISTER_COMPONENT(JumpBallController);

}  // namespace Game
