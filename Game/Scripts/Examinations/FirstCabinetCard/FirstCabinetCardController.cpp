/*
 * Runs the card scene as a chain of event handlers. Start marks the patient's card, moves the
 * camera in on the box and hands the cards to the holder; once the active card is shown, the
 * holder is switched off, the camera goes back out and StartEditing opens the instruments panel.
 * From there instrument taps swap the two picture panels, and a chosen picture brings in the done
 * button. OnDone closes the panels and leaves for the next scene after a delay. The flags editing,
 * onBorderHint and done keep late or repeated events from replaying a step.
 */
#include "Game/Scripts/Examinations/FirstCabinetCard/FirstCabinetCardController.h"

#include <algorithm>

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_Card.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/CabinetMap_CardHolder.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/FirstCabinetCardCharacter.h"
#include "Game/Scripts/Examinations/FirstCabinetCard/InstrumentButton.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Hints/HintPoint.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/State/Card/BorderButton.h"
#include "Game/Scripts/State/Card/MainCardController.h"
#include "Game/Scripts/State/Card/PrintButton.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

namespace {
constexpr const char* doneSound = "laugh_blusette2";
constexpr float doneSoundVolume = 0.5f;
// Above the done button that drops in, so the finger does not hide it.
constexpr Engine::Vec3 overDoneButton{0, 1, 0};
}  // namespace

void FirstCabinetCardController::Reflect(Engine::Schema<FirstCabinetCardController>& s)
{
    s.Field("_list_Cards", &Self::_list_Cards)
        .Field("instrumentsPanel", &Self::instrumentsPanel)
        .Field("bordersPanel", &Self::bordersPanel)
        .Field("printsPanel", &Self::printsPanel)
        .Field("cardEditFinish", &Self::cardEditFinish)
        .Field("instrumentButtons", &Self::instrumentButtons)
        .Field("cardPos", &Self::cardPos)
        .Field("instrumentsButtonBorderPos", &Self::instrumentsButtonBorderPos)
        .Field("instrumentsButtonPrintPos", &Self::instrumentsButtonPrintPos)
        .Field("borderSkinItemPos", &Self::borderSkinItemPos)
        .Field("printsSkinItemPos", &Self::printsSkinItemPos)
        .Field("doneButtonPos", &Self::doneButtonPos)
        .Field("closeUpFrame", &Self::closeUpFrame)
        .Field("closeUpMaxSize", &Self::closeUpMaxSize)
        .Field("closeUpNarrowFrame", &Self::closeUpNarrowFrame)
        .Field("closeUpHeight", &Self::closeUpHeight);
}

void FirstCabinetCardController::OnEnable()
{
    ListenWhileEnabled(InstrumentButton::tapOn, &Self::OnInstrument);
    ListenWhileEnabled(CabinetMap_Card::OnActiveCardShown, &Self::OnActiveCardShown);
    ListenWhileEnabled(CabinetMap_Card::TapOnCard, &Self::OnTapOnCard);
    ListenWhileEnabled(CabinetMap_Card::CardMoved, &Self::OnCardMoved);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnDone);
    ListenWhileEnabled(BorderButton::tapOn, &Self::OnPicture);
    ListenWhileEnabled(PrintButton::tapOn, &Self::OnPicture);
}

// The finger belongs to a shared hint controller, so a hint started here is stopped here as well.
void FirstCabinetCardController::OnDisable()
{
    StopHint();
}

void FirstCabinetCardController::Start()
{
    // Read before the first zoom changes it: ZoomCamera compares against this size, and
    // OnActiveCardShown returns to it. Without a camera the default from the header stays.
    if (auto* camera = Engine::Camera::Main()) startCameraSize = camera->orthographicSize;
    GetCharacters();
    SetCharacter();

    auto* state = MainGameController::Instance();
    for (auto& card : _list_Cards) {
        if (!card) continue;
        // With no game state to name a patient, the first card that exists becomes the target, so
        // the stack can still be played through.
        if (!state) {
            card->isTarget = true;
            break;
        }
        if (card->indexCharacter == state->targetCharacterIndex) card->isTarget = true;
    }
    ZoomCamera(CloseUp().y, nullptr);
    // The target has to be marked before this call, because SetCards arranges the stack around the
    // patient's card.
    if (auto* holder = CabinetMap_CardHolder::instnace()) holder->SetCards(_list_Cards).isEnabled = true;
    Hint(cardPos);
}

// The size alone decides the destination: anything below the starting size is a close-up on the
// box, and the starting size itself brings the camera back to x 0, y 0. The camera's z is kept.
void FirstCabinetCardController::ZoomCamera(float size, std::function<void()> then)
{
    auto* camera = Engine::Camera::Main();
    if (!camera) {
        // Without a camera there is no tween to wait for, so the next step runs at once and the
        // scene still reaches editing.
        if (then) then();
        return;
    }
    auto at = camera->gameObject().Position();
    bool closeUp = size < startCameraSize;
    at.x = closeUp ? CloseUp().x : 0;
    at.y = closeUp ? CloseUpY(size) : 0;
    auto zoom = CameraZoom::Move(nullptr, at, size, cameraSeconds).SetLink(gameObject());
    if (then) zoom.OnComplete(std::move(then));
}

// Returns x and size. An orthographic size is half the view's height, so a span fits across the
// screen at span / (2 * aspect). With a frame from -4 to 5 and an aspect of 1.5 that is 9 / 3 = 3;
// if the height span is 7, tall is 3.5 and wins, giving {0.5, 3.5}. At an aspect of 1 the fit is
// 4.5, used only if closeUpMaxSize allows it; otherwise the narrow frame takes over.
Engine::Vec2 FirstCabinetCardController::CloseUp() const
{
    // Never so close that the patient's feet or a lifted card leave the view.
    float tall = std::max((closeUpHeight.y - closeUpHeight.x) / 2, zoomedCameraSize);
    auto* camera = Engine::Camera::Main();
    float aspect = camera ? camera->View().Aspect() : 0;
    float span = closeUpFrame.y - closeUpFrame.x;
    float middle = (closeUpFrame.x + closeUpFrame.y) / 2;
    // An unset frame or an unknown aspect gives no width to fit, and this also keeps the division
    // below from meeting zero.
    if (span <= 0 || aspect <= 0) return {0, tall};
    float fit = span / (2 * aspect);
    if (fit <= tall) return {middle, tall};
    if (fit <= closeUpMaxSize) return {middle, fit};
    float narrow = closeUpNarrowFrame.y - closeUpNarrowFrame.x;
    if (narrow <= 0) return {0, tall};
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp
    // requires, for instance when closeUpMaxSize is left at 0.
    float narrowFit = std::clamp(narrow / (2 * aspect), tall, std::max(closeUpMaxSize, tall));
    return {(closeUpNarrowFrame.x + closeUpNarrowFrame.y) / 2, narrowFit};
}

// The view reaches size below its centre, so a floor at -5 and a size of 3.5 put the camera at
// -1.5 and the lower edge on -5. An empty height span gives 0.
float FirstCabinetCardController::CloseUpY(float size) const
{
    return closeUpHeight.y > closeUpHeight.x ? closeUpHeight.x + size : 0;
}

void FirstCabinetCardController::Hint(const Engine::Ref<Engine::GameObject>& point, Engine::Vec3 offset)
{
    auto* hints = FingerHintController::Instance();
    if (!hints || !point) return;
    hints->StartTap(HintPoint::Where(*point, HintPoint::CurrentPose()) + offset, 1);
}

void FirstCabinetCardController::HintLater(const Engine::Ref<Engine::GameObject>& point)
{
    Qel::DelayedCallHandler::Invoke(
        this,
        [this, target = point] {
            // Checked when the delay ends, not when it starts, since the done button may be tapped
            // in between.
            if (!done) Hint(target);
        },
        hintDelay);
}

void FirstCabinetCardController::Shine(std::size_t button)
{
    if (button < instrumentButtons.size() && instrumentButtons[button]) instrumentButtons[button]->Shine();
}

void FirstCabinetCardController::OnTapOnCard()
{
    StopHint();
}

void FirstCabinetCardController::OnCardMoved()
{
    Hint(cardPos);
}

void FirstCabinetCardController::OnActiveCardShown(CabinetMap_Card*)
{
    if (auto* holder = CabinetMap_CardHolder::instnace()) holder->isEnabled = false;
    // Editing waits for the zoom to end. The editing flag makes a repeated event harmless to the
    // panel and the card.
    ZoomCamera(startCameraSize, [this] { StartEditing(); });
}

void FirstCabinetCardController::StartEditing()
{
    if (editing) return;
    editing = true;
    if (auto* card = MainCardController::Instance()) {
        card->SetPosition(cardPlace);
        card->Show();
    }
    if (instrumentsPanel) PanelsShowController::ShowHorisontalPanel(*instrumentsPanel, true, true);
    Qel::DelayedCallHandler::Invoke(
        this,
        [this] {
            if (done) return;
            // Set together with the hint, so the flag is true only from the moment the border
            // button has been pointed out.
            onBorderHint = true;
            Hint(instrumentsButtonBorderPos);
        },
        hintDelay);
}

// An index other than the two constants does nothing. The same constants index instrumentButtons,
// so its order must be borders, then prints: a tap on prints closes the border panel, opens the
// print panel and shines button 0, the one not tapped.
void FirstCabinetCardController::OnInstrument(int index)
{
    if (done) return;
    if (index == InstrumentButton::prints) {
        HintLater(printsSkinItemPos);
        Shine(InstrumentButton::borders);
        if (bordersPanel) PanelsShowController::ShowVerticalPanel(*bordersPanel, false, false);
        if (printsPanel) PanelsShowController::ShowVerticalPanel(*printsPanel, true, false);
    } else if (index == InstrumentButton::borders) {
        HintLater(borderSkinItemPos);
        Shine(InstrumentButton::prints);
        if (bordersPanel) PanelsShowController::ShowVerticalPanel(*bordersPanel, true, false);
        if (printsPanel) PanelsShowController::ShowVerticalPanel(*printsPanel, false, false);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void FirstCabinetCardController::OnPicture(std::shared_ptr<Engine::Sprite>)
{
    if (done) return;
    if (cardEditFinish) {
        cardEditFinish->SetActive(true);
        if (auto* button = cardEditFinish->GetComponent<ButtonDoneController>()) button->Fall();
    }
    StopHint();
    // The first picture after the border hint, from either panel, sends the finger to the print
    // button and clears the flag; the next picture sends it to the done button.
    if (onBorderHint) {
        onBorderHint = false;
        Hint(instrumentsButtonPrintPos);
    } else {
        Hint(doneButtonPos, overDoneButton);
    }
}

void FirstCabinetCardController::OnDone()
{
    // The button goes at the first touch; a second touch in the same moment changes nothing.
    if (done) return;
    // Set before anything else, so that instrument taps, picture taps and delayed hints arriving
    // during the wait for the next scene are dropped.
    done = true;
    auto laugh = Qel::AudioController::Play({doneSound});
    Qel::Group(laugh, Qel::StreamGroup::FX).Volume(doneSoundVolume).Start();
    StopHint();
    if (auto* card = MainCardController::Instance()) card->Show();
    if (instrumentsPanel) PanelsShowController::ShowHorisontalPanel(*instrumentsPanel, false, true);
    if (bordersPanel) PanelsShowController::ShowVerticalPanel(*bordersPanel, false, false);
    if (printsPanel) PanelsShowController::ShowVerticalPanel(*printsPanel, false, false);
    if (cardEditFinish) cardEditFinish->SetActive(false);
    Qel::DelayedCallHandler::Invoke(
        this, [] { SceneLoader::LeaveTo(Scenes::FirstCabinet); }, nextSceneDelay);
}

ENGINE_REGISTER_COMPONENT(FirstCabinetCardController);

// The character class is written wholly in its header, so its registration is placed here.
ENGINE_REGISTER_COMPONENT(FirstCabinetCardCharacter);

}  // namespace Game
