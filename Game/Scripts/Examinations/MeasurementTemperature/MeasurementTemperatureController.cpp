/*
 * Leads the temperature scene from the choice of a thermometer to the end of the examination.
 * Events from buttons, items and the patient drive it, and each handler stops the pointing hand,
 * plays a line or moves a panel or tray, and sets up the next hint. Progress is kept in flags that
 * go from false to true and never back: kindChosen, hintPlayed, readingDone, pillGiven,
 * glassGiven. Handlers test them to ignore repeated or early events, and OnDropShort reads them to
 * find the current step. Pauses are made with delayed calls, so their callbacks check again
 * whatever may have changed meanwhile.
 */
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioHandler.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/AButtonTermometrController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/ATermometrButtonController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MeasurementTemperatureCharacter.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/MovableTermometrs.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
// Holds a Ref rather than a raw pointer; it stays empty until a controller wakes, so Instance can
// return null and callers have to check.
Engine::RunStatic<Engine::Ref<MeasurementTemperatureController>> instance;

// Seconds the chosen thermometer takes to grow to full scale.
constexpr float showInstrumentSeconds = 0.2f;
constexpr Engine::Vec3 doneHintLift{0, 1, 0};

void ShowPanel(Engine::UI::RectTransform* panel, bool show)
{
    // A panel left unset in the scene is skipped, so callers pass Get() straight in without a
    // check.
    if (panel) PanelsShowController::ShowVerticalPanel(*panel, show, true);
}

// Gives 0 for a sound that is not playing, so a step that waits for a voice line follows at once
// instead of getting stuck.
float TimeLeft(const Qel::Audio::PlayingSound& sound)
{
    return sound.IsLive() ? sound.TimeLeft() : 0;
}
}  // namespace

MeasurementTemperatureController* MeasurementTemperatureController::Instance()
{
    return instance->Get();
}

void MeasurementTemperatureController::Reflect(Engine::Schema<MeasurementTemperatureController>& s)
{
    s.Field("movableInstruments", &Self::movableInstruments)
        .Field("innstrumentalPanel", &Self::innstrumentalPanel)
        .Field("simpleVariantsPanel", &Self::simpleVariantsPanel)
        .Field("electroVariantsPanel", &Self::electroVariantsPanel)
        .Field("laserVariantsPanel", &Self::laserVariantsPanel)
        .Field("trayWithPill", &Self::trayWithPill)
        .Field("trayWithGlass", &Self::trayWithGlass)
        .Field("simpleButtonFinish", &Self::simpleButtonFinish)
        .Field("electroButtonFinish", &Self::electroButtonFinish)
        .Field("liserButtonFinish", &Self::liserButtonFinish)
        .Field("tibbo", &Self::tibbo)
        .Field("simpleButtonPos", &Self::simpleButtonPos)
        .Field("electroButtonPos", &Self::electroButtonPos)
        .Field("liserButtonPos", &Self::liserButtonPos)
        .Field("simpleSkinButtonPos", &Self::simpleSkinButtonPos)
        .Field("electroSkinButtonPos", &Self::electroSkinButtonPos)
        .Field("liserSkinButtonPos", &Self::liserSkinButtonPos)
        .Field("termomet1rDragNDropPoses", &Self::termomet1rDragNDropPoses)
        .Field("termomet2rDragNDropPoses", &Self::termomet2rDragNDropPoses)
        .Field("pillDragNDropPoses", &Self::pillDragNDropPoses)
        .Field("glassDragNDropPoses", &Self::glassDragNDropPoses)
        .Method("Final", &Self::Final);
}

// Finds the kind from the component on each object, not from its place in the list, so the list
// may be in any order. Empty references and objects with none of the three components are left
// out.
std::vector<MovableTermometrsInstruments> MeasurementTemperatureController::Instruments() const
{
    std::vector<MovableTermometrsInstruments> out;
    for (const auto& object : movableInstruments) {
        auto* o = object.Get();
        if (!o) continue;
        if (o->GetComponent<MovableSimpleTermometr>())
            out.push_back({object, TermometrType::SIMPLE});
        else if (o->GetComponent<MovableElectroTermometr>())
            out.push_back({object, TermometrType::ELECTRO});
        else if (o->GetComponent<MovableLiserTermometr>())
            out.push_back({object, TermometrType::LISER});
    }
    return out;
}

void MeasurementTemperatureController::Awake()
{
    // The first controller to wake stays registered; a later one does not replace it while the
    // reference is live.
    if (!instance->Get()) *instance = Engine::Ref<MeasurementTemperatureController>(this);
}

void MeasurementTemperatureController::OnEnable()
{
    ListenWhileEnabled(AButtonTermometrController::tapOnInventarPanelItem, &Self::OnKindTap);
    ListenWhileEnabled(AItemTermometrController::startDrag, &Self::OnStartDrag);
    ListenWhileEnabled(AItemTermometrController::dropShort, &Self::OnDropShort);
    ListenWhileEnabled(MovableSimpleTermometr::inCHar, [] { StopHint(); });
    ListenWhileEnabled(MovableElectroTermometr::inCHar, [] { StopHint(); });
    ListenWhileEnabled(MovableLiserTermometr::inCHar, [] { StopHint(); });
    ListenWhileEnabled(AItemTermometrController::operationTermometrFinished, &Self::OnTermometrFinished);
    ListenWhileEnabled(AItemTermometrController::operationPillFinished, &Self::OnPillFinished);
    ListenWhileEnabled(AItemTermometrController::operationGlassFinished, &Self::OnGlassFinished);
    ListenWhileEnabled(MeasurementTemperatureCharacter::termometrSet, &Self::OnTermometrSet);
    // The skin events do not say which kind they belong to, and the simple one also carries a line
    // index. The lambdas drop those arguments and add the kind, so one handler serves all three.
    ListenWhileEnabled(SimpleTermometrButton::tapOn,
                       [this](const std::shared_ptr<Engine::Sprite>&, int) { OnSkinTap(TermometrType::SIMPLE); });
    ListenWhileEnabled(ElectroTermometrButton::tapOn,
                       [this](const std::shared_ptr<Engine::Sprite>&) { OnSkinTap(TermometrType::ELECTRO); });
    ListenWhileEnabled(LiserTermometrButton::tapOn,
                       [this](const std::shared_ptr<Engine::Sprite>&) { OnSkinTap(TermometrType::LISER); });
    ListenWhileEnabled(ButtonDoneController::tapOn, &Self::OnBtnDoneClick);
}

void MeasurementTemperatureController::Start()
{
    // The character list has to be collected before one of them can be set as current.
    GetCharacters();
    SetCharacter();
    AudioController::Release(StreamGroup::VOICE);
    Qel::Audio::AudioControllerBase::Play({"6wj-142", "6wj-143"}).LikeVoice().Intervals({0.2f}).Start();
    // Drawn once, between 37.2 and 39.5, and kept in a field, so whichever thermometer is used
    // reads the same fever.
    targetTemperature = Engine::Random::Range(lowestTemperature, highestTemperature);
    ShowPanel(innstrumentalPanel.Get(), true);
    // Picks at random which kind the hand points at. The value indexes spots below, so it has to
    // stay within 0 to 2.
    int first = Engine::Random::Range(0, 3);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this, first] {
             // The child may have tapped a kind during the delay, and a hand pointing at the
             // closed choice would mislead.
             if (kindChosen) return;
             const Engine::Ref<Engine::GameObject>* spots[] = {&simpleButtonPos, &electroButtonPos, &liserButtonPos};
             if (auto* spot = spots[first]->Get())
                 Hint([spot](FingerHintController& h) { h.StartTap(*spot, {}, hintScale); });
         }},
        hintAfterPanel);
}

Engine::UI::RectTransform* MeasurementTemperatureController::SkinPanel(TermometrType type) const
{
    switch (type) {
    case TermometrType::SIMPLE: return simpleVariantsPanel.Get();
    case TermometrType::ELECTRO: return electroVariantsPanel.Get();
    case TermometrType::LISER: return laserVariantsPanel.Get();
    }
    // Null is fine here, as ShowPanel ignores it.
    return nullptr;
}

ButtonDoneController* MeasurementTemperatureController::DoneButton(TermometrType type) const
{
    switch (type) {
    case TermometrType::SIMPLE: return simpleButtonFinish.Get();
    case TermometrType::ELECTRO: return electroButtonFinish.Get();
    case TermometrType::LISER: return liserButtonFinish.Get();
    }
    return nullptr;
}

void MeasurementTemperatureController::HideSkinPanels()
{
    for (auto type : {TermometrType::SIMPLE, TermometrType::ELECTRO, TermometrType::LISER})
        ShowPanel(SkinPanel(type), false);
}

void MeasurementTemperatureController::HideDoneButtons()
{
    // The buttons are switched off at once, with no closing animation as the panels have.
    for (auto type : {TermometrType::SIMPLE, TermometrType::ELECTRO, TermometrType::LISER})
        if (auto* done = DoneButton(type)) done->gameObject().SetActive(false);
}

void MeasurementTemperatureController::OnKindTap(TermometrType type)
{
    // Only the first kind counts: a second tap, on the same button or another, is late.
    if (kindChosen) return;
    // Set before anything else, so the delayed hint from Start sees that the choice is made and
    // stays away.
    kindChosen = true;
    chosen = type;
    StopHint();
    for (auto other : {TermometrType::SIMPLE, TermometrType::ELECTRO, TermometrType::LISER})
        if (other != type) ShowPanel(SkinPanel(other), false);
    ShowPanel(SkinPanel(type), true);
    // Indexed by the enum's number, so the order here has to follow the values of TermometrType:
    // simple, electro, laser.
    const Engine::Ref<Engine::GameObject>* skinSpots[] = {&simpleSkinButtonPos, &electroSkinButtonPos,
                                                          &liserSkinButtonPos};
    if (auto* spot = skinSpots[static_cast<int>(type)]->Get())
        DelayedCallHandler::Invoke(this,
                                   {this,
                                    [this, spot = Engine::Ref<Engine::GameObject>(spot)] {
                                        // A skin tapped within the delay sets hintPlayed, and the
                                        // hand is then no longer needed at the skins.
                                        if (hintPlayed || !spot) return;
                                        Hint([&spot](FingerHintController& h) { h.StartTap(*spot, {}, hintScale); });
                                    }},
                                   hintAfterPanel);
    ShowPanel(innstrumentalPanel.Get(), false);
    // Only thermometers of the chosen kind are switched on; the object has to be active before it
    // is scaled up.
    for (const auto& record : Instruments()) {
        auto* object = record.instrument.Get();
        if (!object || record.operationType != type) continue;
        object->SetActive(true);
        Engine::Tween::Scale(*object, 1.f, showInstrumentSeconds);
    }
    // From here on the drag hints use the second list of poses, which belongs to the laser
    // thermometer.
    if (type == TermometrType::LISER) isLiserTermometr = true;
}

void MeasurementTemperatureController::OnSkinTap(TermometrType type)
{
    // A skin counts only once a kind is chosen and only for that kind, so a tap on a panel still
    // sliding away does nothing.
    if (!kindChosen || type != chosen) return;
    StopHint();
    // The first skin brings the voice line and the done button. Later taps still change the look,
    // which the thermometers handle themselves, but do not repeat this part.
    if (hintPlayed) return;
    hintPlayed = true;
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(type == TermometrType::LISER ? "6wj-145" : "6wj-144", 1, false);
    auto* done = DoneButton(type);
    if (!done) return;
    // The done button lands on the floor at the bottom edge of the screen, where the banner
    // would cover it: the banner stays away for the rest of the scene.
    Qel::ADS::Core::AdsManager::HideSmallBanner();
    // The object is made active first, so that the fall plays on a live button.
    done->gameObject().SetActive(true);
    done->Fall();
    // The button stands on its foot: the hand taps its face, a unit up, for every kind (at the
    // foot itself the touch falls on the very rim of the button and may miss it).
    Hint([done](FingerHintController& h) { h.StartTap(done->gameObject(), doneHintLift, hintScale); });
}

// The first pose is where the hand picks up and the second where it lets go; with fewer than two,
// or an empty one, no hint is shown. The callback holds poses by reference, so callers should pass
// the controller's own lists, not a temporary.
void MeasurementTemperatureController::DragHint(const std::vector<Engine::Ref<Engine::GameObject>>& poses)
{
    if (poses.size() < 2 || !poses[0] || !poses[1]) return;
    Hint([&poses](FingerHintController& h) { h.StartDragNDrop(*poses[0], *poses[1], hintScale); });
}

void MeasurementTemperatureController::OnBtnDoneClick()
{
    // The button means something only after a skin is picked and before the reading is over.
    if (!hintPlayed || readingDone) return;
    StopHint();
    HideSkinPanels();
    HideDoneButtons();
    DragHint(isLiserTermometr ? termomet2rDragNDropPoses : termomet1rDragNDropPoses);
}

// The child may drag the thermometer without pressing the done button, so the same clearing up as
// in OnBtnDoneClick is done here.
void MeasurementTemperatureController::OnStartDrag()
{
    StopHint();
    HideSkinPanels();
    HideDoneButtons();
}

// A drag stops the hand and takes the skins and the done button away, so an item let go short of
// the patient leaves the child with nothing shown: the hand comes back with what is to be done now,
// the thermometer brought straight to the patient, then the pill, then the glass.
void MeasurementTemperatureController::OnDropShort()
{
    // The finished handlers raise these flags in the order of the scene, so the first one still
    // false names the current step. With readingDone true and pillGiven false, the hand shows the
    // way of the pill; with all three true, nothing is shown.
    if (!readingDone)
        DragHint(isLiserTermometr ? termomet2rDragNDropPoses : termomet1rDragNDropPoses);
    else if (!pillGiven)
        DragHint(pillDragNDropPoses);
    else if (!glassGiven)
        DragHint(glassDragNDropPoses);
}

void MeasurementTemperatureController::OnTermometrSet(TermometrType type)
{
    ShowPanel(SkinPanel(type), false);
}

void MeasurementTemperatureController::OnTermometrFinished(Engine::GameObject* termometr)
{
    // The reading counts once, so a repeated event cannot restart the voice or bring the tray
    // again.
    if (readingDone) return;
    readingDone = true;
    StopHint();
    if (auto* figure = tibbo.Get()) {
        // The reaction plays once, and after its own duration the looping idle takes over.
        figure->SetAnimation(0, "chair_termometr", false);
        Engine::Ref<Engine::SkeletonAnimation> watcher(figure);
        DelayedCallHandler::Invoke(this,
                                   {this,
                                    [watcher] {
                                        if (auto* f = watcher.Get()) f->SetAnimation(0, "chair_hat_idel", true);
                                    }},
                                   figure->Duration("chair_termometr"));
    }
    AudioController::Release(StreamGroup::VOICE);
    auto line = AudioController::PlayVoice("6wj-147", 1, false);
    // The callback runs after the voice line, so it keeps a Ref and checks it again instead of
    // trusting the raw pointer for that long.
    Engine::Ref<Engine::GameObject> used(termometr);
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this, used] {
             AudioController::PlayVoice("6wj-148", 1, false);
             if (auto* t = used.Get()) t->SetActive(false);
             ShowTrayWithPill(true);
             // The tray slides for 0.5 seconds and the hint waits the same 0.5, so the hand
             // appears as the tray arrives and not while it still moves.
             DelayedCallHandler::Invoke(this, {this, [this] { DragHint(pillDragNDropPoses); }}, hintAfterTray);
         }},
        TimeLeft(line));
}

void MeasurementTemperatureController::OnPillFinished()
{
    if (pillGiven) return;
    pillGiven = true;
    StopHint();
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-149", 1, false);
    ShowTrayWithPill(false);
    // The pill tray leaves in 0.5 seconds and the glass tray starts at 0.6, so the two do not
    // cross. The hand follows 0.5 later, about 1.1 seconds after the pill is taken.
    DelayedCallHandler::Invoke(
        this,
        {this,
         [this] {
             ShowTrayWithGlass(true);
             DelayedCallHandler::Invoke(this, {this, [this] { DragHint(glassDragNDropPoses); }}, hintAfterTray);
         }},
        glassAfterPill);
}

void MeasurementTemperatureController::OnGlassFinished()
{
    if (glassGiven) return;
    glassGiven = true;
    StopHint();
    AudioController::Release(StreamGroup::VOICE);
    auto line = AudioController::PlayVoice("6wj-150", 1, false);
    ShowTrayWithGlass(false);
    // The ending waits for the rest of the closing line; if no line is playing, the delay is 0.
    DelayedCallHandler::Invoke(this, {this, &Self::Final}, TimeLeft(line));
}

void MeasurementTemperatureController::ShowTrayWithPill(bool show)
{
    ShowTray(trayWithPill.Get(), show);
}

void MeasurementTemperatureController::ShowTrayWithGlass(bool show)
{
    ShowTray(trayWithGlass.Get(), show);
}

// Slides a tray in or out, with its "Move" animation running until the slide completes. A shown
// tray stays active where it stops; a hidden one is switched off only after it has left.
void MeasurementTemperatureController::ShowTray(Engine::GameObject* tray, bool show)
{
    if (!tray) return;
    auto* animator = tray->GetComponent<Engine::Animator>();
    // Activated before the trigger is set and the slide begins, since a tray that was put away is
    // inactive.
    if (show) tray->SetActive(true);
    if (animator) animator->SetTrigger("Move");
    Engine::Ref<Engine::GameObject> moved(tray);
    // Runs at the end of the slide, so it looks the tray up again through the Ref. "Stop" is sent
    // before the object is switched off.
    auto stop = [moved, show] {
        auto* t = moved.Get();
        if (!t) return;
        if (auto* a = t->GetComponent<Engine::Animator>()) a->SetTrigger("Stop");
        if (!show) t->SetActive(false);
    };
    if (show) {
        Engine::Tween::MoveX(*tray, trayX, traySeconds).SetEase(Engine::Ease::Linear).OnComplete(stop);
    } else {
        // The target comes from the real screen edge, so the tray leaves the view at any aspect
        // ratio: with the edge at x = -9 it goes to -13.
        float leftEdge = Engine::Screen::ScreenToWorld({0, 0}).x;
        Engine::Tween::MoveX(*tray, leftEdge - 4, traySeconds).OnComplete(stop);
    }
}

// Hands over to the shared ending, with the examination to mark and the scene to open next. It is
// also registered in the schema, so it can be reached by name.
void MeasurementTemperatureController::Final()
{
    ending.Start(*this, DiagnosticsTypes::TEMPERATURE, Scenes::TelegaChoose);
}

ENGINE_REGISTER_COMPONENT(MeasurementTemperatureController);

}  // namespace Game
