/*
 * Lowers an image's fill amount with each tap and lets it climb back after a pause, keeping this
 * amount itself and not in the shared fill. From the shared fill it borrows the zoom, the idle
 * hint, the handle of the climbing routine and the ending. The last checkpoint reached is kept in
 * freezedValue, which decides both the next burst and where the climb stops.
 */
#include "Game/Scripts/Exercise/HollinLadderController.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/LadderController.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

ExerciseFillSettings HollinLadderController::Constants()
{
    ExerciseFillSettings s;
    s.step = -step;
    s.progressVoice = "6wj-238";
    s.progressAt = firstCheckpoint;
    s.startVoices = {"6wj-245", "6wj-237"};
    s.zoom = 0.9f;
    s.cameraPoint = {-0.08f, 1.22f, -10};
    return s;
}

void HollinLadderController::Reflect(Engine::Schema<HollinLadderController>& s)
{
    // The base adds the figure, panel, indicator and hint spot; without this call they would be
    // left out of the schema.
    ExerciseSceneController::Reflect(s);
    s.Field("orangeIndicator", &Self::orangeIndicator)
        .Field("yellowIndicator", &Self::yellowIndicator)
        .Field("greenIndicator", &Self::greenIndicator);
}

void HollinLadderController::OnEnable()
{
    ListenWhileEnabled(LadderController::tapOn, &Self::OnLadderControllerTap);
}

// A missing image reads as 0, the same as an empty indicator.
float HollinLadderController::FillAmount() const
{
    auto* image = filledIndicatorPanel.Get();
    return image ? image->fillAmount : 0.f;
}

void HollinLadderController::SetFill(float amount)
{
    if (auto* image = filledIndicatorPanel.Get()) image->fillAmount = amount;
}

void HollinLadderController::Burst(const Engine::Ref<Engine::ParticleSystem>& particles)
{
    auto* system = particles.Get();
    // While the particles still play, the sound is skipped too; with no particle system the sound
    // plays alone.
    if (system && system->IsPlaying()) return;
    if (system) system->Play();
    AudioController::PlaySound("appearance_name", StreamGroup::FX);
}

void HollinLadderController::OnLadderControllerTap()
{
    if (fill.Finished()) return;
    if (!fill.CameraOn()) {
        fill.ZoomIn();
        fill.SetCameraOn(true);
    }
    StopHint();
    fill.StopDecay();

    SetFill(FillAmount() - step);
    filledValueIncreases.Raise();
    float f = FillAmount();
    auto* ladder = ladderController.Get();
    // Empty is tested first because it would also satisfy the checkpoint comparisons below. The
    // figure is told directly, since WireFill here sets no finishing callback.
    if (f <= 0) {
        Burst(greenIndicator);
        StopAllRoutines();
        SetFill(0);
        if (ladder) ladder->OnFinish();
        fill.Finish();
        return;
    }
    // Each checkpoint fires once: freezedValue goes from 1 to 0.66 and then to 0.33, after which
    // neither condition can hold.
    if (f <= secondCheckpoint && freezedValue >= firstCheckpoint) {
        if (ladder) ladder->ResetLegs();
        Burst(yellowIndicator);
        freezedValue = secondCheckpoint;
    } else if (f <= firstCheckpoint && freezedValue >= 1) {
        if (ladder) ladder->ResetLegs();
        Burst(orangeIndicator);
        freezedValue = firstCheckpoint;
        if (!fill.HintPlayed()) {
            fill.SetHintPlayed(true);
            AudioController::PlayVoice(fill.Settings().progressVoice, 1, false);
        }
    }
    fill.StartDecay(BackAction());
}

Engine::Routine HollinLadderController::BackAction()
{
    Engine::Seconds pause(pauseSeconds);
    co_await pause;
    // From 0.50 with freezedValue at 0.66, the climb takes about 16 steps of 0.1 s after the first
    // second. A tap during it stops the routine through the shared handle.
    while (FillAmount() < freezedValue) {
        Engine::Seconds climb(climbSeconds);
        co_await climb;
        if (fill.CameraOn()) {
            fill.ZoomOut();
            fill.SetCameraOn(false);
        }
        SetFill(FillAmount() + step);
        filledValueDecreases.Raise();
        if (FillAmount() > voiceRearm) fill.SetHintPlayed(false);
    }
}

ENGINE_REGISTER_COMPONENT(HollinLadderController);

}  // namespace Game
