/*
 * Leads the height examination from one step to the next, mostly by voice lines and events. The
 * opening line ends in ShowRulers; ruler taps change the wall ruler until the done button confirms
 * the look. Then the camera moves in, a second line plays and OfferDrag lets the patient be
 * dragged. When the patient stands on the spot the slider appears, and the ruler's final event
 * starts the ending. The flags skinConfirmed and patientOnSpot only ever go from false to true,
 * and each closes the step before it.
 */
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightController.h"

#include <algorithm>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightDropPositionController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/MeasurementHeightPatient.h"
#include "Game/Scripts/Examinations/MeasurementHeight/RulerController.h"
#include "Game/Scripts/Examinations/MeasurementHeight/RulerItem.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
constexpr float zoomSeconds = 0.5f;

}  // namespace

void MeasurementHeightController::Reflect(Engine::Schema<MeasurementHeightController>& s)
{
    s.Field("rulers", &Self::rulers)
        .Field("slider", &Self::slider)
        .Field("rulersPanel", &Self::rulersPanel)
        .Field("mainRuler", &Self::mainRuler)
        .Field("btnChooiceFinish", &Self::btnChooiceFinish)
        .Field("dropPositionController", &Self::dropPositionController)
        .Field("rulersSkinItemPos", &Self::rulersSkinItemPos)
        .Field("doneButtonPos", &Self::doneButtonPos)
        .Field("dragCharacterPoses", &Self::dragCharacterPoses)
        .Field("sliderHintPoses", &Self::sliderHintPoses)
        .Field("measuringCameraPosition", &Self::measuringCameraPosition)
        .Field("measuringCameraSize", &Self::measuringCameraSize)
        .Method("PunchScale", &Self::PunchScale)
        .Method("Final", &Self::Final);
}

void MeasurementHeightController::OnEnable()
{
    ListenWhileEnabled(MeasurementHeightPatient::standInPos, &Self::OnPatientStandInPos);
    // This is the ruler's own event, not the one of the same name in this class, which is raised
    // later by the ending.
    ListenWhileEnabled(RulerController::final, &Self::Final);
    ListenWhileEnabled(RulerItem::tapOn, &Self::OnRulerItemTapOn);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnBtnChoiseClick);
}

void MeasurementHeightController::Start()
{
    GetCharacters();
    SetCharacter();
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-27", 1, false).OnComplete({this, &Self::ShowRulers});
    // The slider stays hidden until the patient is on the spot.
    if (auto* s = slider.Get()) s->SetActive(false);
}

void MeasurementHeightController::ShowRulers()
{
    if (auto* panel = rulersPanel.Get()) PanelsShowController::ShowVerticalPanel(*panel, true, false);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this] {
             // The look can be confirmed before this delay ends, and then the finger must not
             // point at a panel that has closed.
             if (skinConfirmed || !rulersSkinItemPos) return;
             Hint([this](FingerHintController& h) { h.StartTap(*rulersSkinItemPos, {}, hintScale); });
         }},
        hintAfterPanel);
}

void MeasurementHeightController::OnRulerItemTapOn(Engine::GameObject* tapped)
{
    // A tap that arrives after the confirmation must not change the ruler any more.
    if (skinConfirmed || !tapped) return;
    auto* item = tapped->GetComponent<RulerItem>();
    if (auto* wall = mainRuler.Get(); wall && item) wall->sprite = item->GetSprite();
    PunchScale();
    if (auto* done = btnChooiceFinish.Get()) {
        done->gameObject().SetActive(true);
        done->Fall();
    }
    if (doneButtonPos) Hint([this](FingerHintController& h) { h.StartTap(*doneButtonPos, {0, 1, 0}, hintScale); });
}

void MeasurementHeightController::PunchScale()
{
    auto* wall = mainRuler.Get();
    if (!wall) return;
    auto& object = wall->gameObject();
    // Quick taps can interrupt a running punch. Killing it alone would leave the ruler at a scale
    // such as 1.005, and the next punch would swing around that, so the scale is put back to 1
    // first.
    Engine::Tweens::Kill(object);
    object.SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(object, {0.01f, 0.01f, 1}, 0.5f, 3, 0).SetEase(Engine::Ease::Linear);
}

void MeasurementHeightController::OnBtnChoiseClick()
{
    // Only the first tap counts: the button goes, and a second tap in the same frame is late.
    if (skinConfirmed) return;
    skinConfirmed = true;
    skinSet.Raise();
    StopHint();
    // The items are locked as well, since the panel may still be sliding out.
    for (auto& ruler : rulers)
        if (auto* item = ruler.Get()) item->CanTap = false;
    if (auto* panel = rulersPanel.Get()) PanelsShowController::ShowVerticalPanel(*panel, false, false);
    if (auto* done = btnChooiceFinish.Get()) done->gameObject().SetActive(false);
    if (auto* camera = Engine::Camera::Main()) {
        auto& object = camera->gameObject();
        Engine::Tween::Move(object, measuringCameraPosition, zoomSeconds);
        // The tween keeps a checked reference rather than the raw pointer, because the camera may
        // be gone while the size is still changing.
        Engine::Ref<Engine::Camera> cam(camera);
        Engine::Tween::To([cam] { return cam ? cam->orthographicSize : 0.f; },
                          [cam](float size) {
                              if (auto* c = cam.Get()) c->orthographicSize = size;
                          },
                          measuringCameraSize, zoomSeconds)
            .SetLink(object);
    }
    // The delay of 1 second outlasts the half-second camera move, so the voice starts on a settled
    // view.
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    AudioController::Release(StreamGroup::VOICE);
                                    AudioController::PlayVoice("6wj-33", 1, false).OnComplete({this, &Self::OfferDrag});
                                }},
                               voiceAfterZoom);
}

// Runs when the voice line ends. The colliders are switched on even if the hint poses are missing,
// so without a finger to show the way the patient can still be dragged.
void MeasurementHeightController::OfferDrag()
{
    if (patientOnSpot) return;
    if (dragCharacterPoses.size() >= 2 && dragCharacterPoses[0] && dragCharacterPoses[1])
        Hint([this](FingerHintController& h) {
            h.StartDragNDrop(*dragCharacterPoses[0], *dragCharacterPoses[1], hintScale);
        });
    if (auto* spot = dropPositionController.Get()) spot->EnableCollider(true);
    if (auto* patient = MeasurementHeightPatient::Instance()) patient->EnableCollider(true);
}

void MeasurementHeightController::OnPatientStandInPos()
{
    // A repeated event would otherwise restart the voice line and the slider hint.
    if (patientOnSpot) return;
    patientOnSpot = true;
    StopHint();
    if (auto* spot = dropPositionController.Get()) spot->EnableCollider(false);
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-34", 1, false);
    if (auto* s = slider.Get()) s->SetActive(true);
    // Only the hint depends on the two poses; the slider is already active by now.
    // PlaceSliderStopMark relies on this check when it uses the second pose.
    if (sliderHintPoses.size() < 2 || !sliderHintPoses[0] || !sliderHintPoses[1]) return;
    // The mark is moved before the hint starts, since the finger's path ends at it.
    PlaceSliderStopMark();
    Hint([this](FingerHintController& h) { h.StartDrag(*sliderHintPoses[0], *sliderHintPoses[1], hintScale); });
}

void MeasurementHeightController::PlaceSliderStopMark()
{
    // The hint ends where the bar will stop: the patient's height along the slider.
    auto* bar = slider ? slider->GetComponent<Engine::UI::Slider>() : nullptr;
    auto* mark = sliderHintPoses[1]->GetComponent<Engine::UI::RectTransform>();
    auto* patient = MeasurementHeightPatient::Instance();
    // Equal limits would make the division below a division by zero, so the mark then stays where
    // it is.
    if (!bar || !mark || !patient || bar->maxValue == bar->minValue) return;
    // Turns the height into a fraction of the slider's range: on a slider from 80 to 180 a height
    // of 120 gives 40 / 100 = 0.4. A height of 200 would give 1.2 and is held at 1, the end of the
    // slider.
    float t = std::clamp((static_cast<float>(patient->GetHeight()) - bar->minValue) / (bar->maxValue - bar->minValue),
                         0.f, 1.f);
    // With both vertical anchors at the same fraction, the mark sits at that share of its parent's
    // height whatever the screen size.
    mark->anchorMin.y = t;
    mark->anchorMax.y = t;
}

void MeasurementHeightController::Final()
{
    // The bar is on the canvas, above the world: it goes before the card comes in over it.
    if (!ending.Started())
        if (auto* s = slider.Get()) s->SetActive(false);
    // Hands over what was examined and the scene that follows; the callback raises this class's
    // final event, which tells listeners that the patient leaves.
    ending.Start(*this, DiagnosticsTypes::HEIGHT, Scenes::MeasurementWeight, [] { final.Raise(); });
}

ENGINE_REGISTER_COMPONENT(MeasurementHeightController);

}  // namespace Game
