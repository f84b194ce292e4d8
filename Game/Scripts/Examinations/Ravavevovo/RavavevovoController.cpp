/*
 * Runs the injection scene as a chain of operations: sterilization, injection, plaster, sticker
 * and stamp. OnOperationFinished moves operationIndex on and prepares the next step; after that,
 * events from buttons, instruments, the doctor and the card lead through it until an instrument
 * reports the operation finished. Flags such as syringeChosen, calming, calm and stampLanded keep
 * late or repeated events from running a stage twice. Hints, voices, panels and camera moves are
 * set beside each stage, and the stamp's landing leads to Final, which plays the ending and leaves
 * for the reception.
 */
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoController.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/Random.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Examinations/Ravavevovo/CircleBarController.h"
#include "Game/Scripts/Examinations/Ravavevovo/DocController.h"
#include "Game/Scripts/Examinations/Ravavevovo/Injectors.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableCottonWhool.h"
#include "Game/Scripts/Examinations/Ravavevovo/MovableInjector.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoCharacter.h"
#include "Game/Scripts/Examinations/Ravavevovo/RavavevovoCharacterActivator.h"
#include "Game/Scripts/Examinations/Ravavevovo/Stamps.h"
#include "Game/Scripts/Examinations/Ravavevovo/ToyInBookCaseController.h"
#include "Game/Scripts/Examinations/Ravavevovo/TrayBottleController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Injection/AButtonInjectionController.h"
#include "Game/Scripts/Injection/AItemInjectionController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/Card/StampController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;
using Op = InjectionOperationType;

namespace {
constexpr float cameraSeconds = 0.5f;
// Used both for growing the tray in and for shrinking it away.
constexpr float traySeconds = 0.2f;
constexpr float stampMarkDelay = 1;
// Counted from the moment the mark is set, so the stamp stage opens 1 + 3 = 4 seconds after the
// stamp operation starts.
constexpr float stampShowDelay = 3;
// Both the length of the run and the wait before the runners are hidden; the two must stay equal
// or the figures vanish on the way.
constexpr float runSeconds = 2;
// Both ends are excluded: a slider at 0.5 gets the voice, one at exactly 0.4 or 0.6 does not.
constexpr float calmVoiceFrom = 0.4f;
constexpr float calmVoiceTo = 0.6f;
constexpr const char* calmVoice = "6wj-175";

void Voices(const std::vector<std::string>& names)
{
    AudioController::PlaySound(names, StreamGroup::VOICE, RavavevovoController::voiceGap);
}

void ReleaseVoices()
{
    AudioController::Release(StreamGroup::VOICE);
}
}  // namespace

void RavavevovoController::Reflect(Engine::Schema<RavavevovoController>& s)
{
    s.Field("UICamera", &Self::UICamera)
        .Field("circleBar", &Self::circleBar)
        .Field("movableInstruments", &Self::movableInstruments)
        .Field("instrumentsButtons", &Self::instrumentsButtons)
        .Field("tibbo", &Self::tibbo)
        .Field("wendle", &Self::wendle)
        .Field("blusette", &Self::blusette)
        .Field("vemmVemm", &Self::vemmVemm)
        .Field("tibboPosVemm", &Self::tibboPosVemm)
        .Field("wendlePosVemm", &Self::wendlePosVemm)
        .Field("blusettePosVemm", &Self::blusettePosVemm)
        .Field("tibboRun", &Self::tibboRun)
        .Field("wendleRun", &Self::wendleRun)
        .Field("blusetteRun", &Self::blusetteRun)
        .Field("instrumentalPanel", &Self::instrumentalPanel)
        .Field("injectorSkinsPanel", &Self::injectorSkinsPanel)
        .Field("plastersPanel", &Self::plastersPanel)
        .Field("stickersPanel", &Self::stickersPanel)
        .Field("stampsPanel", &Self::stampsPanel)
        .Field("emotionsIndicator", &Self::emotionsIndicator)
        .Field("emotionsFilled", &Self::emotionsFilled)
        .Field("choosingDoneButton", &Self::choosingDoneButton)
        .Field("trayWithBottles", &Self::trayWithBottles)
        .Field("toysInBookCase", &Self::toysInBookCase)
        .Field("docController", &Self::docController)
        .Field("cottonButtonPos", &Self::cottonButtonPos)
        .Field("injectorButtonPos", &Self::injectorButtonPos)
        .Field("plastersButtonPos", &Self::plastersButtonPos)
        .Field("stickersButtonPos", &Self::stickersButtonPos)
        .Field("injectorSkinItemPos", &Self::injectorSkinItemPos)
        .Field("plastersSkinItemPos", &Self::plastersSkinItemPos)
        .Field("stickersSkinItemPos", &Self::stickersSkinItemPos)
        .Field("doneButtonPos", &Self::doneButtonPos)
        .Field("toysPos", &Self::toysPos)
        .Field("injectorTapPos1", &Self::injectorTapPos1)
        .Field("injectorTapPos2", &Self::injectorTapPos2)
        .Field("injectorDragNDropPoses1Start", &Self::injectorDragNDropPoses1Start)
        .Field("cottonDragNDropPoses", &Self::cottonDragNDropPoses)
        .Field("injectorDragNDropPoses2", &Self::injectorDragNDropPoses2)
        .Field("stampButtons", &Self::stampButtons)
        .Field("cameraInPosition", &Self::cameraInPosition)
        .Field("cameraInScale", &Self::cameraInScale)
        .Field("cameraFinalPosition", &Self::cameraFinalPosition)
        .Field("cameraFinalSize", &Self::cameraFinalSize)
        .Field("bottleCameraPosition", &Self::bottleCameraPosition)
        .Field("bottleCameraSize", &Self::bottleCameraSize)
        .Method("Final", &Self::Final);
}

// The scene's events are static and shared, so they are bound for the time this component is
// enabled. The handlers below are reached mainly from here, and their order in play comes from who
// raises what, not from the order of this list.
void RavavevovoController::OnEnable()
{
    ListenWhileEnabled(AButtonInjectionController::tapOnInventarPanelItem, &Self::OnButtonInventarPanelTap);
    ListenWhileEnabled(AButtonInjectionController::tapOnAuxiliaryPanelItem, &Self::OnButtonAuxiliaryPanelTap);
    ListenWhileEnabled(RavavevovoCharacter::needToStartSterilization, &Self::OnCharacterNeedToStartSterilization);
    ListenWhileEnabled(CircleBarController::filled, &Self::OnBarFilled);
    ListenWhileEnabled(MovableInjector::injectorInBottle, &Self::OnInjectorInBottle);
    ListenWhileEnabled(MovableInjector::injectorFilled, &Self::OnInjectorFilled);
    ListenWhileEnabled(MovableInjector::injectorInChar, &Self::OnInjectorInChar);
    ListenWhileEnabled(MovableInjector::tapOnOrDrag, [] { StopHint(); });
    ListenWhileEnabled(MovableCottonWhool::cottonInChar, [] { StopHint(); });
    ListenWhileEnabled(DocController::demonstarateStarted, &Self::OnDocDemonstarateStarted);
    ListenWhileEnabled(DocController::demonstarateFinished, &Self::OnDocDemonstarateFinished);
    ListenWhileEnabled(DocController::cottonGiven, &Self::OnDocCottonGivenFinished);
    ListenWhileEnabled(ToyInBookCaseController::tapOn, &Self::OnToyInBookCaseTapOn);
    ListenWhileEnabled(AItemInjectionController::operationFinished, &Self::OnOperationFinished);
    ListenWhileEnabled(StampController::stampInPos, &Self::OnStampInPos);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnChoosingDoneButtonTap);
    ListenWhileEnabled(Injectors::tapOn, &Self::ShowFinishButton);
    ListenWhileEnabled(TrayBottleController::bottleSet, &Self::OnBottleSet);
    ListenWhileEnabled(Stamps::stampSet, &Self::OnStampSet);
}

// Stops the ending routine, so a disabled controller does not go on to change the scene.
void RavavevovoController::OnDisable()
{
    _vemmVemm.Stop();
}

// Order matters here. The camera size is stored before anything zooms, since later moves return to
// it, and charController is found before the first operation is prepared, since that step may use
// it. If a link from figure to character is missing, charController stays empty and its uses are
// skipped.
void RavavevovoController::Start()
{
    if (auto* camera = Engine::Camera::Main()) startOrtoSize = camera->orthographicSize;
    GetCharacters();
    if (auto figure = SetCharacter())
        if (auto* activator = figure->GetComponent<RavavevovoCharacterActivator>())
            if (auto* holder = activator->GetCharacterController())
                charController = holder->GetComponent<RavavevovoCharacter>();
    // The toys take no taps until StartCalming turns their colliders on.
    ActivateInBookCaseToys(false);
    OnOperationFinished();
}

// Moves to the next operation and sets up its opening. Start calls it as well, so the first
// operation begins in the same way as the later ones. The index is compared with the numeric
// values of the enum, so those values fix the order of play.
void RavavevovoController::OnOperationFinished()
{
    ++operationIndex;
    switch (static_cast<Op>(operationIndex)) {
    case Op::STERILIZATION:
        Slide(instrumentalPanel, true);
        Voices({"6wj-151", "6wj-152", "6wj-153"});
        HintTapLater(cottonButtonPos, 1);
        break;
    case Op::INJECTION:
        Qel::ADS::Core::AdsManager::HideSmallBanner();
        // The patient takes no contact while the syringe is chosen and filled; PatientCalm turns
        // the collider on again.
        if (charController) charController->ColliderEnable(false);
        Slide(instrumentalPanel, true);
        ReleaseVoices();
        Voices({"6wj-157"});
        HintTapLater(injectorButtonPos, 1);
        break;
    case Op::PLASTER:
        // The tool panel is not opened in this case: it waits for the doctor's cottonGiven event,
        // handled in OnDocCottonGivenFinished.
        if (charController) charController->TakeCotton();
        if (docController) docController->GetCotton();
        MoveCameras(startOrtoSize, {0, 0, -10}, true);
        break;
    case Op::STICKER:
        Slide(plastersPanel, false);
        Slide(instrumentalPanel, true);
        ReleaseVoices();
        Voices({"6wj-182", "6wj-183"});
        HintTapLater(stickersButtonPos, 1);
        break;
    case Op::STAMP:
        // The arm has taken its last item, so contacts are turned off for the rest of the scene.
        if (charController) charController->ColliderEnable(false);
        if (auto* card = MainCardController::Instance()) card->Show();
        // The card is shown first, the mark follows after one second, and StampPrompt then books
        // the stamp panel itself.
        DelayedCallHandler::Invoke(this, {this, &Self::StampPrompt}, stampMarkDelay);
        Slide(stickersPanel, false);
        Slide(instrumentalPanel, false);
        break;
    }
    // Runs for every operation, after its case. A type with no button of its own leaves all the
    // tools locked.
    ActivateInstrumentButton(static_cast<Op>(operationIndex));
}

// Sets the mark, then after stampShowDelay shows the stamp slot, opens the stamps panel and hints
// at the right stamp. The card is fetched again inside the delayed call, because it may be gone by
// then.
void RavavevovoController::StampPrompt()
{
    if (auto* card = MainCardController::Instance()) card->SetMark(DiagnosticsTypes::INJECTION);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this] {
                                    if (auto* card = MainCardController::Instance()) card->ShowStamp();
                                    Slide(stampsPanel, true);
                                    ReleaseVoices();
                                    Voices({"6wj-187", "6wj-189"});
                                    FindTargetStamp();
                                    if (targetStamp) HintTapLater(targetStamp, 1);
                                }},
                               stampShowDelay);
}

// Finds the button whose picture matches the one the card's slot wants and remembers it in
// targetStamp. With no slot, or no match, the answer is whatever OnStampSet stored earlier, which
// may be null.
Engine::GameObject* RavavevovoController::FindTargetStamp()
{
    // The slot says what it wants when a scene loads at its place in the build; asked here, the
    // hint shows however this scene was reached, and a slot with no wish yet is given one.
    auto* card = MainCardController::Instance();
    auto* slot = card && card->stamp ? card->stamp->GetComponent<StampController>() : nullptr;
    if (!slot) return targetStamp.Get();
    // A wish must exist before it is read on the next line, so an empty slot draws one first.
    if (slot->stampSpriteRenderer && !slot->stampSpriteRenderer->sprite) slot->SetRandStamp();
    auto wanted = slot->stampSpriteRenderer ? slot->stampSpriteRenderer->sprite : nullptr;
    for (auto& button : stampButtons)
        if (button && Stamps::Matches(button->Picture().get(), wanted.get())) {
            targetStamp = &button->gameObject();
            break;
        }
    return targetStamp.Get();
}

// Opens the chosen tool. Cotton wool goes straight into the hand, while the syringe, plaster and
// sticker first open a panel of looks, whose taps arrive through ShowFinishButton or
// OnButtonAuxiliaryPanelTap.
void RavavevovoController::OnButtonInventarPanelTap(Op type)
{
    StopHint();
    ReleaseVoices();
    Slide(instrumentalPanel, false);
    switch (type) {
    case Op::STERILIZATION:
        AudioController::PlayVoice("6wj-154", 1, false);
        ActivateMovableInstrument(Op::STERILIZATION);
        if (charController) charController->ShowCircle(true);
        // A drag hint needs a start and an end, so it is left out unless the first two positions
        // are both set.
        if (cottonDragNDropPoses.size() >= 2 && cottonDragNDropPoses[0] && cottonDragNDropPoses[1])
            DelayedCallHandler::Invoke(this,
                                       {this,
                                        [this] {
                                            Hint([this](FingerHintController& h) {
                                                h.StartDragNDrop(*cottonDragNDropPoses[0], *cottonDragNDropPoses[1], 1);
                                            });
                                        }},
                                       hintDelay);
        break;
    case Op::INJECTION:
        Slide(injectorSkinsPanel, true);
        HintTapLater(injectorSkinItemPos, 1);
        break;
    case Op::PLASTER:
        AudioController::PlayVoice("6wj-180", 1, false);
        Slide(plastersPanel, true);
        HintTapLater(plastersSkinItemPos, 1);
        break;
    case Op::STICKER:
        AudioController::PlayVoice("6wj-186", 1, false);
        Slide(stickersPanel, true);
        HintTapLater(stickersSkinItemPos, 1);
        break;
    // The stamp has no tool to pick up; its panel is opened by StampPrompt.
    case Op::STAMP: break;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void RavavevovoController::OnButtonAuxiliaryPanelTap(Op type, std::shared_ptr<Engine::Sprite> picture)
{
    // Only the current operation's look counts, and a plaster or sticker look only once: its
    // panel is locked by the first tap, and a late event cannot pick again.
    if (static_cast<int>(type) != operationIndex) return;
    // exchange returns the old value while setting the flag: the first tap reads false and goes
    // on, the second reads true and stops. The type is tested first, so a sticker tap leaves
    // plasterPicked alone.
    if (type == Op::PLASTER && std::exchange(plasterPicked, true)) return;
    if (type == Op::STICKER && std::exchange(stickerPicked, true)) return;
    // Stamps may be swapped freely until one has landed on the card.
    if (type == Op::STAMP && stampLanded) return;
    StopHint();
    // The picture is set before the instrument is switched on, so it appears with the chosen look.
    SetSpriteToMovableInstrument(type, picture);
    ActivateMovableInstrument(type);
    switch (type) {
    case Op::STICKER: Slide(stickersPanel, false); break;
    case Op::PLASTER:
        // Replaces the cotton-holding loop that TakeCotton left on the patient.
        if (charController) charController->Idle();
        Slide(plastersPanel, false);
        break;
    default: break;
    }
}

// Remembers which operation the bar belongs to, so that OnBarFilled can finish the right
// instrument.
void RavavevovoController::OnCharacterNeedToStartSterilization()
{
    if (circleBar) circleBar->Fill();
    currentOperation = Op::STERILIZATION;
}

void RavavevovoController::OnBarFilled()
{
    FinishOperationByMovableInstrument(currentOperation);
}

// Runs on each change of the syringe's parts. Every choice before Done renews the hint at the
// button, but only the first one drops the button in and brings out the syringe.
void RavavevovoController::ShowFinishButton(const std::vector<std::shared_ptr<Engine::Sprite>>& parts)
{
    if (choiceDone) return;
    if (doneButtonPos) HintTapLater(doneButtonPos, 1, {0, 1, 0});
    if (syringeChosen) return;
    syringeChosen = true;
    if (auto* done = choosingDoneButton.Get()) {
        done->gameObject().SetActive(true);
        done->Fall();
    }
    // The syringe has to be active before it gets the parts below; later choices return above and
    // are not passed on from here.
    ActivateMovableInstrument(Op::INJECTION);
    // The syringe was hidden, so not listening, when the first choice was announced.
    for (auto& entry : movableInstruments)
        if (entry.operationType == Op::INJECTION)
            if (auto* syringe = dynamic_cast<MovableInjector*>(entry.instrument.Get())) syringe->OnChangeSkin(parts);
}

void RavavevovoController::OnChoosingDoneButtonTap()
{
    // The order of the tests matters: with no syringe chosen the first one returns, so choiceDone
    // stays false and a later tap on Done still counts.
    if (!syringeChosen || std::exchange(choiceDone, true)) return;
    StopHint();
    if (auto* done = choosingDoneButton.Get()) done->gameObject().SetActive(false);
    Slide(injectorSkinsPanel, false);
    if (docController) docController->DemonstrateInjector();
    // The syringe is paused while the doctor demonstrates, and OnDocDemonstarateFinished starts it
    // again.
    DeactivateMovableInstrument(Op::INJECTION);
}

void RavavevovoController::OnDocDemonstarateStarted()
{
    StopHint();
}

// Brings out the syringe and the tray of bottles, draws a colour and asks for it by voice. The
// syringe's collider is off until the colour has been announced, so no bottle can be touched
// before there is a right one.
void RavavevovoController::OnDocDemonstarateFinished()
{
    StopHint();
    EnableMovableInstrumentCollider(Op::INJECTION, false);
    ActivateMovableInstrument(Op::INJECTION);
    // A size of zero or less means no bottle view is set up: the camera stays where it is, and
    // OnInjectorFilled then skips the way back too.
    if (bottleCameraSize > 0) MoveCameras(bottleCameraSize, bottleCameraPosition, true);
    if (auto* tray = trayWithBottles.Get()) {
        // Switched on before the colour is raised, since anything under the tray that listens only
        // while enabled would miss the event. The scale starts at zero so that the tween has
        // something to grow from.
        tray->SetActive(true);
        tray->SetLocalScale({0, 0, 1});
        Engine::Tween::Scale(*tray, 1.f, traySeconds);
    }
    int colour = SetBottleColor();
    // The colour number is also the end of a voice name, so each number from firstColor to
    // lastColor needs a voice of its own.
    Voices({"6wj-156", "6wj-158", "6wj-" + std::to_string(colour)});
    EnableMovableInstrumentCollider(Op::INJECTION, true);
    // targetBottle is filled by OnBottleSet. If no bottle has reported itself by now, the hint is
    // left out.
    if (targetBottle && injectorDragNDropPoses1Start)
        Hint([this](FingerHintController& h) { h.StartDragNDrop(*injectorDragNDropPoses1Start, *targetBottle, 1); });
}

int RavavevovoController::SetBottleColor()
{
    // The upper bound is exclusive, so the added one lets lastColor be drawn as well.
    int colour = Engine::Random::Range(firstColor, lastColor + 1);
    randBottleColorSet.Raise(colour);
    return colour;
}

void RavavevovoController::OnBottleSet(Engine::GameObject* bottle)
{
    // The first bottle reported stays the target; later reports are ignored.
    if (!targetBottle) targetBottle = bottle;
}

void RavavevovoController::OnStampSet(Engine::GameObject* stamp)
{
    targetStamp = stamp;
}

void RavavevovoController::OnInjectorInBottle()
{
    StopHint();
    if (injectorTapPos1) Hint([this](FingerHintController& h) { h.StartTap(*injectorTapPos1, {}, 1); });
}

// Moves the view back and puts the tray away. Calming starts when the tray has finished shrinking,
// or at once if there is no tray.
void RavavevovoController::OnInjectorFilled()
{
    StopHint();
    // Back to the whole room: the toys that calm the patient stand in the bookcase.
    if (bottleCameraSize > 0) MoveCameras(startOrtoSize, {0, 0, -10}, true);
    auto* tray = trayWithBottles.Get();
    if (!tray) {
        StartCalming();
        return;
    }
    Engine::Tween::Scale(*tray, 0.f, traySeconds).OnComplete([this] {
        if (auto* t = trayWithBottles.Get()) t->SetActive(false);
        StartCalming();
    });
}

// Opens the stage in which toy taps count: the patient trembles, the mood bar slides in and the
// toys can be tapped.
void RavavevovoController::StartCalming()
{
    calming = true;
    ReleaseVoices();
    Voices({"6wj-173", "6wj-174"});
    if (charController) charController->StartTrembling();
    SlideTop(emotionsIndicator, true);
    ActivateInBookCaseToys(true);
    if (toysPos) Hint([this](FingerHintController& h) { h.StartTap(*toysPos, {}, 1); });
}

// Each toy tap raises the mood bar by calmStep, up to 1. The tap that fills the bar does not end
// the stage; the next one finds it full and calls PatientCalm.
void RavavevovoController::OnToyInBookCaseTapOn()
{
    if (!calming || calm) return;
    StopHint();
    auto* slider = emotionsFilled.Get();
    // Without a slider the mood counts as full, so the first tap calms the patient.
    float value = slider ? slider->Value() : 1;
    if (value < 1 && slider) {
        slider->SetValue(std::min(1.f, value + calmStep));
        if (toysPos) Hint([this](FingerHintController& h) { h.StartTap(*toysPos, {}, 1); });
    } else {
        PatientCalm();
    }
    // Read again because the tap may have raised it. After PatientCalm it is 1, outside the voice
    // window, so the closing voice is not cut off here.
    value = slider ? slider->Value() : 1;
    // Several taps can land inside the window, so the voice is not restarted while it is still
    // playing.
    if (value > calmVoiceFrom && value < calmVoiceTo &&
        !AudioController::IsSoundPlaying(calmVoice, StreamGroup::VOICE)) {
        ReleaseVoices();
        AudioController::PlayVoice(calmVoice, 1, false);
    }
}

// Ends calming and lets the first voice finish before the injection itself is opened. Setting calm
// first makes OnToyInBookCaseTapOn ignore further taps during that wait.
void RavavevovoController::PatientCalm()
{
    calm = true;
    if (charController) charController->JoyAnimation();
    ActivateInBookCaseToys(false);
    SlideTop(emotionsIndicator, false);
    AudioController::Release(StreamGroup::FX);
    ReleaseVoices();
    auto voice = AudioController::PlayVoice("6wj-176", 1, false);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this] {
             ReleaseVoices();
             AudioController::PlayVoice("6wj-177", 1, false);
             ActivateMovableInstrument(Op::INJECTION);
             if (charController) {
                 // Turned off when the injection operation began; without this the filled syringe
                 // could not reach the patient.
                 charController->ColliderEnable(true);
                 charController->ShowCircle(true);
             }
             if (docController) docController->MoveToInjectionPos();
             // Scaled from the starting size, so the zoom follows the scene's own camera: a start
             // of 5 with a scale of 0.5 would give 2.5, showing half the height.
             MoveCameras(startOrtoSize * cameraInScale, cameraInPosition, true);
             if (injectorDragNDropPoses2.size() >= 2 && injectorDragNDropPoses2[0] && injectorDragNDropPoses2[1])
                 Hint([this](FingerHintController& h) {
                     h.StartDragNDrop(*injectorDragNDropPoses2[0], *injectorDragNDropPoses2[1], 0.5f);
                 });
         }},
        voice.TimeLeft());
}

void RavavevovoController::OnInjectorInChar()
{
    StopHint();
    if (injectorTapPos2) Hint([this](FingerHintController& h) { h.StartTap(*injectorTapPos2, {}, 0.5f); });
}

// The plaster button was already unlocked when the operation began, but the panel that holds it
// slides in only now, once the cotton has been handed over.
void RavavevovoController::OnDocCottonGivenFinished()
{
    Slide(instrumentalPanel, true);
    ReleaseVoices();
    AudioController::PlayVoice("6wj-179", 1, false);
    HintTapLater(plastersButtonPos, 1);
}

void RavavevovoController::OnStampInPos()
{
    // Only the first landing counts. The same flag also makes OnButtonAuxiliaryPanelTap refuse
    // another stamp.
    if (std::exchange(stampLanded, true)) return;
    StopHint();
    if (docController) docController->Yes();
    Slide(stampsPanel, false);
    if (auto* card = MainCardController::Instance()) card->Show();
    ReleaseVoices();
    auto voice = AudioController::PlayVoice("6wj-191", 1, false);
    // The ending waits for the last voice to run out.
    DelayedCallHandler::Invoke(this, {this, &Self::Final}, voice.TimeLeft());
}

// Can also be called by name through the schema, so a second call while the ending runs is ignored
// rather than starting the figures again.
void RavavevovoController::Final()
{
    if (_vemmVemm.IsRunning()) return;
    StopHint();
    _vemmVemm = StartRoutine(StartVemmVemm());
}

// Plays the ending in steps: three figures run to their marks, they are swapped for the group
// figure, the camera moves to it, and after the sound the scene is left. Missing figures are
// skipped, so the steps still follow each other.
Engine::Routine RavavevovoController::StartVemmVemm()
{
    if (charController) charController->Final();
    if (docController) docController->GoToFinal();
    auto run = [](Engine::SkeletonAnimation* figure, const std::string& motion, Engine::GameObject* mark) {
        if (!figure) return;
        figure->gameObject().SetActive(true);
        figure->SetAnimation(0, motion, true);
        // With no mark the figure runs on the spot until it is hidden.
        if (mark) Engine::Tween::Move(figure->gameObject(), mark->Position(), runSeconds);
    };
    run(tibbo.Get(), tibboRun, tibboPosVemm.Get());
    run(wendle.Get(), wendleRun, wendlePosVemm.Get());
    run(blusette.Get(), blusetteRun, blusettePosVemm.Get());
    co_await Engine::Seconds(runSeconds);
    // The references are read again after the wait, since a figure may have been destroyed
    // meanwhile.
    for (auto* figure : {tibbo.Get(), wendle.Get(), blusette.Get()})
        if (figure) figure->gameObject().SetActive(false);
    // Stays zero when there is no group figure, so the wait below adds no time.
    float huddle = 0;
    if (auto* v = vemmVemm.Get()) {
        v->gameObject().SetActive(true);
        auto entry = v->SetAnimation(0, "start_vemm_med", false);
        huddle = entry ? entry->Duration() : 0;
    }
    MoveCameras(cameraFinalSize, cameraFinalPosition, false);
    co_await Engine::Seconds(huddle);
    auto sound = AudioController::PlaySound("vemm_vemm", StreamGroup::FX, 1);
    if (auto* v = vemmVemm.Get()) v->SetAnimation(0, "vemm1_med", true);
    // The scene lasts as long as the sound does, while the group's looping animation would go on
    // without end.
    co_await Engine::Seconds(sound.TimeLeft());
    SceneLoader::LeaveTo(Scenes::Reception);
}

// Moves and zooms the main camera, and the interface camera too when asked, so that both keep the
// same view. The depth is fixed at -10, whatever z the caller passes.
void RavavevovoController::MoveCameras(float size, Engine::Vec3 position, bool withInterface)
{
    std::vector<Engine::Camera*> cameras{Engine::Camera::Main()};
    if (withInterface) cameras.push_back(UICamera.Get());
    for (auto* camera : cameras) {
        if (!camera) continue;
        auto& object = camera->gameObject();
        Engine::Tween::Move(object, {position.x, position.y, -10}, cameraSeconds);
        // The tween outlives this call, so it holds a checked reference rather than the raw
        // pointer; the link ties it to the camera's object.
        Engine::Ref<Engine::Camera> cam(camera);
        Engine::Tween::To([cam] { return cam ? cam->orthographicSize : 0.f; },
                          [cam](float v) {
                              if (auto* c = cam.Get()) c->orthographicSize = v;
                          },
                          size, cameraSeconds)
            .SetLink(object);
    }
}

// Acts on every entry of the given type, as the other instrument helpers below do. The object is
// switched on before its operation starts; entries with no instrument are skipped.
void RavavevovoController::ActivateMovableInstrument(Op type)
{
    for (auto& entry : movableInstruments)
        if (entry.operationType == type && entry.instrument) {
            entry.instrument->gameObject().SetActive(true);
            entry.instrument->StartOperationAction();
        }
}

void RavavevovoController::DeactivateMovableInstrument(Op type)
{
    for (auto& entry : movableInstruments)
        if (entry.operationType == type && entry.instrument) entry.instrument->PauseOperationAction();
}

void RavavevovoController::SetSpriteToMovableInstrument(Op type, const std::shared_ptr<Engine::Sprite>& sprite)
{
    for (auto& entry : movableInstruments)
        if (entry.operationType == type && entry.instrument) entry.instrument->SetSprite(sprite);
}

void RavavevovoController::EnableMovableInstrumentCollider(Op type, bool enable)
{
    for (auto& entry : movableInstruments)
        if (entry.operationType == type && entry.instrument) entry.instrument->ColliderEnable(enable);
}

void RavavevovoController::FinishOperationByMovableInstrument(Op type)
{
    for (auto& entry : movableInstruments)
        if (entry.operationType == type && entry.instrument) entry.instrument->FinishOperationAction();
}

void RavavevovoController::DeactivateAllInstrumentButtons()
{
    for (auto& button : instrumentsButtons) {
        if (!button) continue;
        if (auto* b = button->gameObject().GetComponent<Engine::UI::Button>()) b->SetInteractable(false);
        // Only the next tool glows.
        if (button->animator) button->animator->Play("Idle");
    }
}

// Locks all tools first, then unlocks and lights those of the given type, so buttons from the
// previous step do not stay open.
void RavavevovoController::ActivateInstrumentButton(Op type)
{
    DeactivateAllInstrumentButtons();
    for (auto& button : instrumentsButtons) {
        if (!button || button->operationType != type) continue;
        if (auto* b = button->gameObject().GetComponent<Engine::UI::Button>()) b->SetInteractable(true);
        button->Shine();
    }
}

// Switches the colliders alone, so the toys stay visible in the bookcase while they cannot be
// tapped.
void RavavevovoController::ActivateInBookCaseToys(bool enable)
{
    for (auto& toy : toysInBookCase)
        if (toy)
            if (auto* collider = toy->GetComponent<Engine::Collider2D>()) collider->SetEnabled(enable);
}

void RavavevovoController::Slide(const Engine::Ref<Engine::UI::RectTransform>& panel, bool show)
{
    if (auto* p = panel.Get()) PanelsShowController::ShowVerticalPanel(*p, show, false);
}

void RavavevovoController::SlideTop(const Engine::Ref<Engine::UI::RectTransform>& panel, bool show)
{
    if (auto* p = panel.Get()) PanelsShowController::ShowHorisontalPanel(*p, show, true);
}

// Books a tap hint after hintDelay. The target is checked now and again when the call fires, so an
// object destroyed during the wait gets no hint.
void RavavevovoController::HintTapLater(const Engine::Ref<Engine::GameObject>& at, float scale, Engine::Vec3 offset)
{
    if (!at) return;
    DelayedCallHandler::Invoke(this,
                               {this,
                                [target = at, scale, offset] {
                                    if (target)
                                        Hint([&](FingerHintController& h) { h.StartTap(*target, offset, scale); });
                                }},
                               hintDelay);
}

ENGINE_REGISTER_COMPONENT(RavavevovoController);

}  // namespace Game
