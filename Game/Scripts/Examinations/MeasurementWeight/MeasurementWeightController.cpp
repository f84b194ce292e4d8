/*
 * Runs the weight examination as a chain of voice callbacks, delayed calls and events. The end of
 * the intro line opens the skin panel; a tapped skin dresses the scale and brings out the done
 * button; confirming raises skinSet and enables the patient's collider. The patient's arrival on
 * the scale shows the weight, and Check, SpeakVerdict, Closing and Final then follow by timers and
 * voice ends. The flags skinConfirmed, patientOnScale and closing go from false to true and never
 * back, so repeated taps, arrivals and late callbacks do not run a stage twice.
 */
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightController.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementWeight/AScaleController.h"
#include "Game/Scripts/Examinations/MeasurementWeight/MeasurementWeightPatient.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales4ButtonController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
constexpr std::string_view introLine = "6wj-45";
constexpr std::string_view checkLine = "6wj-36";
constexpr std::string_view closingLine = "6wj-44";
constexpr Engine::Vec3 closingCameraPosition{0, 0, -10};
// The finger taps the done button's disc, above the object's origin on the floor.
constexpr Engine::Vec3 doneHintOffset{0, 0.7f, 0};

}  // namespace

void MeasurementWeightController::Reflect(Engine::Schema<MeasurementWeightController>& s)
{
    s.Field("scales", &Self::scales)
        .Field("scales4Panel", &Self::scales4Panel)
        .Field("btnDone", &Self::btnDone)
        .Field("scaleSkinItemPos", &Self::scaleSkinItemPos)
        .Field("dragCharacterPoses", &Self::dragCharacterPoses)
        .Method("PunchScale", &Self::PunchScale)
        .Method("Final", &Self::Final);
}

// The fraction is cut off, not rounded, so 13.9 still counts as 13 and gets a light verdict. Whole
// parts 14 and 15 form the one joyful band, marked by an empty follow-up; 14.5 falls there. Zero
// and negative weights take the first line, 18 and above the last.
MeasurementWeightController::Verdict MeasurementWeightController::VerdictFor(float weight)
{
    constexpr std::string_view light = "6wj-48", heavy = "6wj-49";
    int whole = static_cast<int>(std::trunc(weight));
    if (whole <= 11) return {"6wj-192", light};
    if (whole == 12) return {"6wj-193", light};
    if (whole == 13) return {"6wj-194", light};
    if (whole <= 15) return {"6wj-195", {}};
    if (whole == 16) return {"6wj-196", heavy};
    if (whole == 17) return {"6wj-197", heavy};
    return {"6wj-198", heavy};
}

Scenes MeasurementWeightController::NextScene()
{
    auto* state = MainGameController::Instance();
    if (state && state->HasExamination(DiagnosticsTypes::HEARING)) return Scenes::TestingHearing;
    return Scenes::TestingVision;
}

void MeasurementWeightController::OnEnable()
{
    ListenWhileEnabled(MeasurementWeightPatient::standInPos, &Self::OnPatientStandInPos);
    ListenWhileEnabled(Scales4ButtonController::tapOn, &Self::OnScalesButtonControllerTapOn);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnBtnDoneClick);
}

void MeasurementWeightController::Start()
{
    GetCharacters();
    SetCharacter();
    // Found through the base class, so the controller need not know which kind of display the
    // scale carries.
    if (auto* scale = scales.Get()) scaleController = scale->GetComponent<AScaleController>();
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(introLine, 1, false).OnComplete({this, &Self::ShowSkins});
}

void MeasurementWeightController::ShowSkins()
{
    if (auto* panel = scales4Panel.Get()) PanelsShowController::ShowVerticalPanel(*panel, true, false);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this] {
             // The skin may have been confirmed during the delay, and the finger would then point
             // at a choice already settled.
             if (skinConfirmed || !scaleSkinItemPos) return;
             Hint([this](FingerHintController& h) { h.StartTap(*scaleSkinItemPos, {}, hintScale); });
         }},
        hintAfterPanel);
}

void MeasurementWeightController::OnScalesButtonControllerTapOn(
    const std::vector<std::shared_ptr<Engine::Sprite>>& skin)
{
    if (skinConfirmed) return;
    auto* scale = scales.Get();
    if (scale && !scale->ActiveInHierarchy()) scale->SetActive(true);
    // A display that was switched off missed the tap; one already on has taken it itself.
    if (auto* display = scaleController.Get()) display->SetSprites(skin);
    PunchScale();
    auto* done = btnDone.Get();
    if (!done) return;
    done->gameObject().SetActive(true);
    done->Fall();
    Hint([done](FingerHintController& h) { h.StartTap(done->gameObject(), doneHintOffset, hintScale); });
}

void MeasurementWeightController::PunchScale()
{
    auto* scale = scales.Get();
    if (!scale) return;
    // A second tap can come while the last punch is still swinging. Without the kill and the reset
    // to 1, the new punch would start from a stretched size.
    Engine::Tweens::Kill(*scale);
    scale->SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(*scale, {0.1f, 0.1f, 1}, 0.5f, 3, 0).SetEase(Engine::Ease::Linear);
}

void MeasurementWeightController::OnBtnDoneClick()
{
    // Only the first tap counts: the button goes, and a second tap in the same frame is late.
    if (skinConfirmed) return;
    skinConfirmed = true;
    skinSet.Raise();
    // Has to come before the drag hint starts, since stopping afterwards would end that one.
    StopHint();
    if (auto* panel = scales4Panel.Get()) PanelsShowController::ShowVerticalPanel(*panel, false, false);
    if (dragCharacterPoses.size() >= 2 && dragCharacterPoses[0] && dragCharacterPoses[1])
        Hint([this](FingerHintController& h) {
            h.StartDragNDrop(*dragCharacterPoses[0], *dragCharacterPoses[1], hintScale);
        });
    if (auto* patient = MeasurementWeightPatient::Instance()) patient->EnableCollider(true);
    if (auto* done = btnDone.Get()) done->gameObject().SetActive(false);
}

void MeasurementWeightController::OnPatientStandInPos()
{
    if (patientOnScale) return;
    patientOnScale = true;
    auto* patient = MeasurementWeightPatient::Instance();
    if (auto* display = scaleController.Get(); display && patient) display->ShowWeight(patient->GetWeight());
    StopHint();
    // The wait of 2 seconds outlasts the 1 second move of the pointer and the dial, so the check
    // line meets a settled display.
    DelayedCallHandler::Invoke(this, {this, &Self::Check}, checkAfterStand);
}

void MeasurementWeightController::Check()
{
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(checkLine, 1, false).OnComplete({this, &Self::SpeakVerdict});
}

void MeasurementWeightController::SpeakVerdict()
{
    auto* patient = MeasurementWeightPatient::Instance();
    // Without a patient the weight counts as 0, which gives the lowest band and keeps the chain
    // going.
    verdict = VerdictFor(patient ? patient->GetWeight() : 0);
    AudioController::PlayVoice(verdict.voice, 1, false).OnComplete({this, &Self::OnVerdictSpoken});
    // Counted from the verdict's start, whatever its length: the closing line cuts in then.
    DelayedCallHandler::Invoke(this, {this, &Self::Closing}, closingAfterVerdict);
}

void MeasurementWeightController::OnVerdictSpoken()
{
    // A verdict line longer than 4 seconds ends after the closing has begun; its reaction and
    // follow-up are then dropped, or they would sound over the closing line.
    if (closing) return;
    if (auto* patient = MeasurementWeightPatient::Instance()) patient->React(verdict.joyful());
    if (!verdict.joyful()) AudioController::PlayVoice(verdict.followUp, 1, false);
}

void MeasurementWeightController::Closing()
{
    if (closing) return;
    closing = true;
    if (auto* camera = Engine::Camera::Main()) {
        auto& object = camera->gameObject();
        Engine::Tween::Move(object, closingCameraPosition, zoomSeconds);
        // The tween calls these lambdas over the coming frames, so they hold a Ref and test it; a
        // raw pointer could dangle if the camera went away first.
        Engine::Ref<Engine::Camera> cam(camera);
        Engine::Tween::To([cam] { return cam ? cam->orthographicSize : 0.f; },
                          [cam](float size) {
                              if (auto* c = cam.Get()) c->orthographicSize = size;
                          },
                          closingCameraSize, zoomSeconds)
            .SetLink(object);
    }
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(closingLine, 1, false);
    // Both the zoom and this wait last 0.5 seconds, so the ending starts about when the camera
    // arrives.
    DelayedCallHandler::Invoke(this, {this, &Self::Final}, finalAfterClosing);
}

void MeasurementWeightController::Final()
{
    // The scale's hint is already over; the ending leaves the finger alone.
    ending.stopsHint = false;
    // The ending is handed the raising of `final`, on which the patient walks out. The event is
    // static, so the lambda captures nothing.
    ending.Start(*this, DiagnosticsTypes::WEIGHT, NextScene(), [] { final.Raise(); });
}

ENGINE_REGISTER_COMPONENT(MeasurementWeightController);

}  // namespace Game
