/*
 * Directs the visit: a spoken intro, then the toy panel, then one toy at a time until the calm
 * slider reaches 1 and the next scene is loaded. Button and toy events arrive through the
 * listeners set in OnEnable, and the handlers tell the patient what happened by raising this
 * class's own events. The finishing flag is set once by Finish and keeps later events from opening
 * panels or hints again. cameraOn asks the next toy or the finish to send the camera home, and
 * cameraGoal holds the pose the camera is heading for, from which delayed hints are placed.
 */
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetController.h"

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/AbuttonFirstCabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/DuckButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/SideGameButton.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

namespace {
using Toy = FirstCabinetToysTypes;
using Qel::StreamGroup;

constexpr const char* blusetteSitting = "chair_hat_idel";
constexpr const char* blusetteConducting = "conducts_2";
// Where the camera looks at home, on the organ and on the patient's face. The toy panel and a skin
// panel take the right third of a 4:3 screen, so there the camera stands further right and
// wider, which keeps Blusette, the patient and the toy in play clear of the panels. The face is
// framed a little wide everywhere, so that a squirrel's ear tufts stay below the calm slider and
// the lollipop's done button above the bottom edge.
struct Framing {
    // Home has no size of its own here, since CameraHome uses homeCameraSize for both framings.
    Engine::Vec3 home;
    Engine::Vec3 organ;
    float organSize = 0;
    Engine::Vec3 face;
    float faceSize = 0;
};
constexpr Framing wideFraming{{0, 0, -10}, {0, -1.06f, -10}, 4, {1.95f, 0.6f, -10}, 2.3f};
constexpr Framing narrowFraming{{0.8f, 0, -10}, {0.9f, -0.6f, -10}, 4.9f, {1.46f, 0.5f, -10}, 2.6f};
// Below this the screen is one of the 4:3 classes.
constexpr float narrowAspect = 1.7f;

const Framing& CurrentFraming()
{
    // A 4:3 screen has an aspect of about 1.33 and gets the narrow framing; 16:9, at about 1.78,
    // gets the wide one, as does a scene without a main camera. It is worked out at each call, so
    // a changed screen shape counts from the next camera move.
    auto* camera = Engine::Camera::Main();
    return camera && camera->View().Aspect() < narrowAspect ? narrowFraming : wideFraming;
}
// The hint over a toy points a little above its middle, where the child's finger lands on it.
constexpr Engine::Vec3 overToy{0, 2, 0};
constexpr Engine::Vec3 overDoneButton{0, 1, 0};

void ReleaseVoices()
{
    Qel::AudioController::Release(StreamGroup::VOICE);
}
}  // namespace

void FirstCabinetController::Reflect(Engine::Schema<FirstCabinetController>& s)
{
    s.Field("sharmankaSkinsPanel", &Self::sharmankaSkinsPanel)
        .Field("beanbagSkinsPanel", &Self::beanbagSkinsPanel)
        .Field("candieSkinsPanel", &Self::candieSkinsPanel)
        .Field("duckSkinsPanel", &Self::duckSkinsPanel)
        .Field("movableItems", &Self::movableItems)
        .Field("emotionsIndicator", &Self::emotionsIndicator)
        .Field("filledEmotionsIndicator", &Self::filledEmotionsIndicator)
        .Field("innstrumentalPanel", &Self::innstrumentalPanel)
        .Field("candiesChoosingBtnDone", &Self::candiesChoosingBtnDone)
        .Field("blusette", &Self::blusette)
        .Field("instrumentsPanelItemPos", &Self::instrumentsPanelItemPos)
        .Field("movableObjectPos", &Self::movableObjectPos)
        .Field("sharmankaSkinItemPos", &Self::sharmankaSkinItemPos)
        .Field("beanbagSkinItemPos", &Self::beanbagSkinItemPos)
        .Field("candieSkinItemPos", &Self::candieSkinItemPos)
        .Field("duckSkinItemPos", &Self::duckSkinItemPos)
        .Field("doneButtonPos", &Self::doneButtonPos)
        .Field("sideGames", &Self::sideGames)
        .Method("StopFinger", &Self::StopFinger);
}

void FirstCabinetController::OnEnable()
{
    ListenWhileEnabled(AbuttonFirstCabinetController::tapOnInventarPanelItem, &Self::OnToyHandedOut);
    ListenWhileEnabled(AItemFirstCabinetController::tapOn, &Self::OnToyTouched);
    ListenWhileEnabled(SharmankaMovable::stopped, &Self::OnOrganStopped);
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnLollipopConfirmed);
    ListenWhileEnabled(CandieButtonController::tapOn, &Self::OnLollipopSkin);
    ListenWhileEnabled(SharmankaButtonController::tapOn, &Self::OnOrganSkin);
    ListenWhileEnabled(BeanbagButtonController::tapOn, &Self::OnSkinPicked);
    ListenWhileEnabled(DuckButtonController::tapOn, &Self::OnSkinPicked);
}

void FirstCabinetController::OnDisable()
{
    StopFinger();
}

void FirstCabinetController::OnDestroy()
{
    // A visit left early (home, back key) must not carry the side game's mark into the next one.
    if (auto* progress = FirstCabinetProgress::Instance()) progress->Passed = false;
}

void FirstCabinetController::Start()
{
    if (auto* camera = Engine::Camera::Main()) camera->gameObject().SetPosition(CurrentFraming().home);
    // Read after the camera has been placed, so that hints start from the home pose and not from
    // where the scene had the camera.
    cameraGoal = HintPoint::CurrentPose();
    GetCharacters();
    SetCharacter();
    SetBlusette(blusetteSitting);
    // Chooses the middle line of the intro. With the upper bound left out it is 16, 17 or 18, so
    // 6wj-19, which closes the intro, is not spoken twice.
    int middle = Engine::Random::Range(16, 19);
    ReleaseVoices();
    auto* progress = FirstCabinetProgress::Instance();
    if (progress && progress->Passed) {
        // A passed side game has already calmed the patient, so the visit skips the intro and the
        // toys and goes to the finish with a full slider.
        if (innstrumentalPanel) innstrumentalPanel->gameObject().SetActive(false);
        if (filledEmotionsIndicator) filledEmotionsIndicator->SetValue(1);
        Finish();
        return;
    }
    auto intro = Qel::AudioController::Play({"6wj-15", fmt::format("6wj-{}", middle), "6wj-19"});
    // Three lines have two gaps, hence two intervals. The panels open from the completion
    // callback, after the last line.
    Qel::Group(intro, StreamGroup::VOICE).Intervals({0.2f, 0.2f}).OnComplete({this, &Self::OnIntroSpoken}).Start();
}

void FirstCabinetController::OnIntroSpoken()
{
    if (finishing) return;
    if (emotionsIndicator) PanelsShowController::ShowHorisontalPanel(*emotionsIndicator, true, true);
    if (innstrumentalPanel) PanelsShowController::ShowVerticalPanel(*innstrumentalPanel, true, false);
    ShowSideGames(true);
    HintLater(instrumentsPanelItemPos);
}

void FirstCabinetController::ShowSideGames(bool show)
{
    for (auto& game : sideGames)
        if (game) show ? game->Show() : game->Hide();
}

void FirstCabinetController::StopFinger()
{
    StopHint();
}

void FirstCabinetController::Hint(Engine::Vec3 point)
{
    if (auto* hints = FingerHintController::Instance()) hints->StartTap(point, 1);
}

void FirstCabinetController::HintLater(const Engine::Ref<Engine::GameObject>& point, Engine::Vec3 offset)
{
    // The reference is copied into the callback and tested when the delay ends, since by then the
    // target may be gone or the visit finishing.
    Qel::DelayedCallHandler::Invoke(
        this,
        [this, target = point, offset] {
            if (!target || finishing) return;
            // Taken where the camera is going, so a finger that shows seconds later is on its target.
            Hint(HintPoint::Where(*target, cameraGoal) + offset);
        },
        hintDelay);
}

void FirstCabinetController::MoveCamera(Engine::Vec3 position, float size)
{
    // Set before the camera is even looked up, and to the end of the move, so hints never depend
    // on how far the tween has come.
    cameraGoal = {position, size};
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Ref<Engine::Camera> lens(camera);
    Engine::Tween::Move(camera->gameObject(), position, cameraSeconds);
    // Position and size are two tweens of the same length, so the pan and the zoom end together.
    // The link ties this one to the camera's object, because its lambdas use the camera on each
    // step.
    Engine::Tween::To([lens] { return lens->orthographicSize; }, [lens](float v) { lens->orthographicSize = v; }, size,
                      cameraSeconds)
        .SetLink(camera->gameObject());
}

void FirstCabinetController::CameraHome()
{
    MoveCamera(CurrentFraming().home, homeCameraSize);
}

void FirstCabinetController::SetBlusette(const char* animation)
{
    // An animation already on the track is left running, so repeated organ touches do not restart
    // the conducting.
    if (blusette && blusette->CurrentName(0) != animation) blusette->SetAnimation(0, animation, true);
}

void FirstCabinetController::HideLollipopDone()
{
    if (candiesChoosingBtnDone) candiesChoosingBtnDone->SetActive(false);
}

AItemFirstCabinetController* FirstCabinetController::Toy(FirstCabinetToysTypes type) const
{
    // The first item of the type wins. The result is null when the list has none, and the caller
    // must test for it.
    for (auto& item : movableItems)
        if (item && item->GetToyType() == type) return item.Get();
    return nullptr;
}

void FirstCabinetController::SendToysBack()
{
    // Raised before the toys move, so the patient has dropped its toy and its pending calls by the
    // time they start back.
    itemChanged.Raise();
    for (auto& item : movableItems)
        if (item && item->IsActivated()) item->BackAction();
}

void FirstCabinetController::ShowSkinsPanel(Engine::UI::RectTransform* shown)
{
    // Passing null hides all four panels, which is how Finish uses it.
    for (auto* panel :
         {sharmankaSkinsPanel.Get(), beanbagSkinsPanel.Get(), candieSkinsPanel.Get(), duckSkinsPanel.Get()})
        if (panel && panel != shown) PanelsShowController::ShowVerticalPanel(*panel, false, false);
    if (shown) PanelsShowController::ShowVerticalPanel(*shown, true, false);
}

void FirstCabinetController::OnToyHandedOut(FirstCabinetToysTypes type)
{
    if (finishing) return;
    StopFinger();
    // Set by the organ and lollipop close-ups; the beanbag and the duck are played from home. The
    // done button is hidden too, since the child may take another toy without confirming the
    // lollipop.
    if (cameraOn) {
        cameraOn = false;
        CameraHome();
        HideLollipopDone();
    }
    auto* toy = Toy(type);
    // Toy:: names the enum alias here even though the class has a member function Toy, because
    // name lookup before :: ignores functions.
    switch (type) {
    case Toy::SHARMANKA: {
        ReleaseVoices();
        auto lines = Qel::AudioController::Play({"6wj-20", "6wj-21"});
        Qel::Group(lines, StreamGroup::VOICE).Intervals({0.2f}).Start();
        // Must come before Action: it sends back whichever toys are activated, and run later it
        // could take the new one along.
        SendToysBack();
        if (toy) toy->Action();
        ShowSkinsPanel(sharmankaSkinsPanel.Get());
        MoveCamera(CurrentFraming().organ, CurrentFraming().organSize);
        cameraOn = true;
        HintLater(sharmankaSkinItemPos);
        break;
    }
    case Toy::BEANBAG:
        ReleaseVoices();
        Qel::AudioController::PlayVoice("6wj-22", 1, false);
        SendToysBack();
        if (toy) toy->Action();
        ShowSkinsPanel(beanbagSkinsPanel.Get());
        HintLater(beanbagSkinItemPos);
        break;
    // No line is spoken for the lollipop, so the voices are not released and one still speaking
    // may end.
    case Toy::CANDIE:
        SendToysBack();
        if (toy) toy->Action();
        ShowSkinsPanel(candieSkinsPanel.Get());
        MoveCamera(CurrentFraming().face, CurrentFraming().faceSize);
        // Its place relative to MoveCamera does not matter, since cameraGoal is read when the
        // delay ends.
        HintLater(candieSkinItemPos);
        cameraOn = true;
        break;
    case Toy::MOUSE:
        ReleaseVoices();
        Qel::AudioController::PlayVoice("6wj-23", 1, false);
        SendToysBack();
        if (toy) toy->Action();
        ShowSkinsPanel(duckSkinsPanel.Get());
        HintLater(duckSkinItemPos);
        break;
    }
}

void FirstCabinetController::OnOrganSkin(int)
{
    // The organ's buttons announce a number where the others announce a picture. The shared
    // handler ignores the picture, so null will do.
    OnSkinPicked(nullptr);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void FirstCabinetController::OnSkinPicked(std::shared_ptr<Engine::Sprite>)
{
    if (finishing) return;
    StopFinger();
    if (movableObjectPos) Hint(movableObjectPos->Position() + overToy);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void FirstCabinetController::OnLollipopSkin(std::shared_ptr<Engine::Sprite>)
{
    if (finishing || !candiesChoosingBtnDone) return;
    // Picking a look is what brings up the done button, and each further pick makes it fall in
    // again.
    candiesChoosingBtnDone->SetActive(true);
    if (auto* done = candiesChoosingBtnDone->GetComponent<ButtonDoneController>()) done->Fall();
    if (doneButtonPos) Hint(doneButtonPos->Position() + overDoneButton);
}

void FirstCabinetController::OnLollipopConfirmed()
{
    if (finishing) return;
    StopFinger();
    if (instrumentsPanelItemPos) HintLater(instrumentsPanelItemPos);
    if (filledEmotionsIndicator) {
        Engine::Ref<Engine::UI::Slider> slider = filledEmotionsIndicator;
        // The goal may lie beyond 1: from 0.9 with a calm of 0.25 it is 1.15. The completion check
        // below then sets the slider to 1.
        float goal = slider->Value() + lollipopCalm;
        Engine::Tween::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, goal,
                          lollipopFillSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLink(slider->gameObject())
            .OnComplete([this, slider] {
                // Tested at the end of the fill and not at the tap, so the child sees the slider
                // fill up before the visit finishes.
                if (slider && slider->Value() >= 1) {
                    slider->SetValue(1);
                    Finish();
                }
            });
    }
    if (candieSkinsPanel) PanelsShowController::ShowVerticalPanel(*candieSkinsPanel, false, false);
    HideLollipopDone();
    // The patient answers this by changing from its first lollipop pose to the eating one.
    finishCandieChoosing.Raise();
    // cameraOn stays set, so that the next toy also brings the camera home.
    MoveCamera(CurrentFraming().home, homeCameraSize);
}

void FirstCabinetController::OnToyTouched(FirstCabinetToysTypes type)
{
    if (finishing) return;
    StopFinger();
    Calm(touchCalm);
    // The finger comes back over the toy once the child stops, since the slider wants many touches.
    if (!finishing && movableObjectPos) Hint(movableObjectPos->Position() + overToy);
    // Also runs for the touch that has just finished the visit inside Calm, so listeners to these
    // events must expect one after finish.
    switch (type) {
    case Toy::MOUSE: mouseTapOn.Raise(); break;
    case Toy::BEANBAG: beanbagTapOn.Raise(); break;
    case Toy::SHARMANKA:
        sharmankaTapOn.Raise();
        SetBlusette(blusetteConducting);
        break;
    // A touch on the lollipop adds calm like the others, but the patient is told of it through the
    // arrival and the done button.
    case Toy::CANDIE: break;
    }
}

void FirstCabinetController::Calm(float amount)
{
    if (!filledEmotionsIndicator) return;
    auto& slider = *filledEmotionsIndicator;
    // A lollipop quarter still filling lands at once, and its own check may already finish.
    Engine::Tweens::Kill(slider.gameObject(), true);
    if (finishing) return;
    // Read after the running fill has been completed. A fill halfway from 0.5 to 0.75 therefore
    // counts in full, and no later step of it can overwrite what this touch adds.
    slider.SetValue(slider.Value() + amount);
    if (slider.Value() >= 1) {
        slider.SetValue(1);
        Finish();
    }
}

void FirstCabinetController::OnOrganStopped()
{
    // Not held back by finishing, so Blusette also sits down when the organ stops during the
    // finish.
    SetBlusette(blusetteSitting);
}

void FirstCabinetController::Finish()
{
    // Start, a touch in Calm and the end of a lollipop fill can all lead here, and the first one
    // wins.
    if (finishing) return;
    finishing = true;
    StopFinger();
    if (cameraOn) {
        cameraOn = false;
        CameraHome();
        HideLollipopDone();
    }
    // Must come before SendToysBack. The patient sets its own finish flag on this event and then
    // ignores itemChanged, which would otherwise drop it back into fear and cancel its joy.
    finish.Raise();
    if (emotionsIndicator) PanelsShowController::ShowHorisontalPanel(*emotionsIndicator, false, true);
    if (innstrumentalPanel) PanelsShowController::ShowVerticalPanel(*innstrumentalPanel, false, false);
    ShowSkinsPanel(nullptr);
    ShowSideGames(false);
    SendToysBack();
    ReleaseVoices();
    auto closing = Qel::AudioController::PlayRandom({"6wj-24", "6wj-25", "6wj-26"});
    auto line = Qel::Group(closing, StreamGroup::VOICE).Start();
    // Taken right after the start, so the scene changes once the closing line has been spoken.
    float wait = line.TimeLeft();
    Qel::DelayedCallHandler::Invoke(
        this,
        [] {
            // Kept until now because the patient reads it in its own Start and in OnFinish. On a
            // passed visit this Finish runs within the controller's Start, when the patient may
            // not have started yet, and clearing it there would show the patient in fear.
            if (auto* progress = FirstCabinetProgress::Instance()) progress->Passed = false;
            SceneLoader::SwitchToScene(Scenes::MeasurementHeight, -1);
        },
        wait);
}

ENGINE_REGISTER_COMPONENT(FirstCabinetController);

}  // namespace Game
