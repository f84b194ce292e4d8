#include "Game/Scripts/Exercise/HoopController.h"

#include <algorithm>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"
#include "Game/Scripts/Exercise/HollinHoopController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
constexpr float paceStep = 0.001f;
constexpr const char* stopAnimation = "abuse_hup_rotates_2";
}  // namespace

const std::vector<ExerciseBand>& HoopController::Bands()
{
    static const std::vector<ExerciseBand> bands{
        {0.0f, 0.3f, "abuse_hup_rotates_1_slowly", "circle_rotation_slowly"},
        {0.3f, 0.6f, "abuse_hup_rotates_2_so-so", "circle_rotation_so_so"},
        {0.6f, 0.8f, "abuse_hup_rotates_3_quickly", "circle_rotation_fast"},
        {0.8f, 1.0f, "abuse_hup_rotates_4_quickly", "circle_rotation_fast2"},
    };
    return bands;
}

void HoopController::Reflect(Engine::Schema<HoopController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("hoop", &Self::hoop)
        .Field("startSpeed", &Self::startSpeed)
        .Method("BackAction", &Self::BackAction)
        .Method("OnFinish", &Self::OnFinish);
}

float HoopController::NormalizeValue(float value, float max, float min)
{
    float scaled = (max - min) * ((value - min) / (max - min)) + min;
    return std::clamp(scaled, min, max);
}

void HoopController::StopSounds()
{
    for (auto& band : Bands()) AudioController::StopSound(band.sound, StreamGroup::FX);
}

void HoopController::OnEnable()
{
    ListenWhileEnabled(CircleGestureDetection::correctMovement, &Self::OnCircle);
    ListenWhileEnabled(HollinHoopController::filledValueChanged, &Self::OnFilledValueChanged);
}

void HoopController::Start()
{
    speed = startSpeed;
    figure.Play("abuse_hup_idle", true);
}

void HoopController::OnFilledValueChanged(float value)
{
    if (value >= 1)
        finish = true;
    else
        speed = value;
}

void HoopController::ShowHoop(bool show)
{
    if (auto* h = hoop.Get()) h->SetActive(show);
}

void HoopController::OnCircle()
{
    if (finish) return;
    ShowHoop(false);
    if (!hupStarted) {
        hupStarted = true;
        float pickUp = figure.Play("abuse_hup_rotates_0", false);
        ExerciseFigure::After(this, pickUp, [this] { figure.ChooseBand(Bands(), speed, StopSounds); });
    } else if (speed <= 1.1f) {
        figure.ChooseBand(Bands(), speed, StopSounds);
        targetAnimationSpeed = targetAnimationSpeed < 1 ? targetAnimationSpeed + paceStep : 1;
        figure.SetTimeScale(targetAnimationSpeed);
    }
    tapOn.Raise();
}

void HoopController::BackAction()
{
    if (speed > startSpeed) {
        figure.ChooseBand(Bands(), speed, StopSounds);
        targetAnimationSpeed = targetAnimationSpeed > 0 ? targetAnimationSpeed - paceStep : 0;
        figure.SetTimeScale(targetAnimationSpeed);
        return;
    }
    speed = startSpeed;
    hupStarted = false;
    if (figure.IsCurrent(stopAnimation)) return;
    float putDown = figure.Play(stopAnimation, false);
    StopSounds();
    ExerciseFigure::After(this, putDown, [this] {
        ShowHoop(true);
        figure.Play("idel", false);
    });
}

void HoopController::OnFinish()
{
    StopSounds();
    if (figure.IsCurrent(stopAnimation)) return;
    float putDown = figure.Play(stopAnimation, false);
    ExerciseFigure::After(this, putDown, [this] {
        ShowHoop(true);
        figure.PlayUnlessCurrent("breathes", true);
    });
}

ENGINE_REGISTER_COMPONENT(HoopController);

}  // namespace Game
