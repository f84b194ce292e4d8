/*
 * Drives Hollin's hoop motions from circle gestures and from the indicator's value. The value
 * arrives through a static event and is kept as speed, while the hoop's pace is a separate number
 * that changes a little with each band step. Putting the hoop down happens in two stages: the clip
 * plays first, and only afterwards does the hoop lying in the scene reappear. Stop and OnFinish
 * share that path and differ in the motion that follows.
 */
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
// Starting from 0.3, full pace takes about 700 upward steps.
constexpr float paceStep = 0.001f;
}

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
    BandFigure::Reflect(s);
    s.Field("hoop", &Self::hoop);
}

// Takes max before min, and the two must differ because their difference is a divisor. With max 1
// and min 0.3, a value of 1.4 gives 1 and 0.1 gives 0.3.
float HoopController::NormalizeValue(float value, float max, float min)
{
    float scaled = (max - min) * ((value - min) / (max - min)) + min;
    return std::clamp(scaled, min, max);
}

// Stops every band's sound without asking which one is playing. The names come from the table, so
// a new band is covered too.
void HoopController::StopSounds()
{
    for (auto& band : Bands()) AudioController::StopSound(band.sound, StreamGroup::FX);
}

void HoopController::OnEnable()
{
    ListenWhileEnabled(CircleGestureDetection::correctMovement, &Self::Act);
    ListenWhileEnabled(HollinHoopController::filledValueChanged, &Self::OnFilledValueChanged);
}

// At 1 or more only the finish flag changes, and speed keeps the last value below 1.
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

// The hoop's own pace creeps with every turn and every decay step, within the band's motion.
void HoopController::OnBandStep(bool up)
{
    ChooseBand();
    if (up)
        targetAnimationSpeed = targetAnimationSpeed < 1 ? targetAnimationSpeed + paceStep : 1;
    else
        targetAnimationSpeed = targetAnimationSpeed > 0 ? targetAnimationSpeed - paceStep : 0;
    figure.SetTimeScale(targetAnimationSpeed);
}

void HoopController::Stop()
{
    // A repeated call while he is putting the hoop down would restart the clip and queue a second
    // callback.
    if (figure.IsCurrent(stopMotion)) return;
    float putDown = figure.Play(stopMotion, false);
    StopSounds();
    ExerciseFigure::After(this, putDown, [this] {
        ShowHoop(true);
        figure.Play("idel", false);
    });
}

void HoopController::OnFinish()
{
    StopSounds();
    if (figure.IsCurrent(stopMotion)) return;
    float putDown = figure.Play(stopMotion, false);
    ExerciseFigure::After(this, putDown, [this] {
        ShowHoop(true);
        figure.PlayUnlessCurrent("breathes", true);
    });
}

ENGINE_REGISTER_COMPONENT(HoopController);

}  // namespace Game
