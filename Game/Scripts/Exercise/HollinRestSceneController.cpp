/*
 * Keeps the rest value between 0 and 1 and moves the scene on when it is full. Taps on Blusette
 * raise the value and a decay routine lowers it; both redraw the bar and raise filledValueChanged.
 * Hollin's static events drive the rest: being seated brings up the bar, and the scales events
 * lead to the closing lines and the next scene. The flags rested and leaving make the two endings
 * happen once each.
 */
#include "Game/Scripts/Exercise/HollinRestSceneController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Exercise/BlusetteRestController.h"
#include "Game/Scripts/Exercise/ExerciseHints.h"
#include "Game/Scripts/Exercise/HollinRestController.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void HollinRestSceneController::Reflect(Engine::Schema<HollinRestSceneController>& s)
{
    s.Field("blusetteController", &Self::blusetteController)
        .Field("hollinController", &Self::hollinController)
        .Field("indicatorPanel", &Self::indicatorPanel)
        .Field("filledIndicatorPanel", &Self::filledIndicatorPanel)
        .Field("one", &Self::one)
        .Field("tappedGesture", &Self::tappedGesture);
}

void HollinRestSceneController::OnEnable()
{
    ListenWhileEnabled(BlusetteRestController::tapOn, &Self::OnBlusetteTap);
    ListenWhileEnabled(HollinRestController::onPos, &Self::OnPos);
    ListenWhileEnabled(HollinRestController::scalesStart, &Self::OnScalesStart);
    ListenWhileEnabled(HollinRestController::scalesFinished, &Self::OnScalesFinished);
}

void HollinRestSceneController::Start()
{
    AudioController::Play({"6wj-240", "6wj-237"})
        .Group(static_cast<int>(StreamGroup::VOICE))
        .Intervals({0, voiceGap})
        .Start();
    if (auto* hollin = hollinController.Get()) hollin->MoveInPosChair();
}

// Changes are announced through filledValueChanged, so the slider is set by the call that does not
// notify.
void HollinRestSceneController::Show()
{
    if (auto* bar = filledIndicatorPanel.Get()) bar->SetValueWithoutNotify(value);
}

void HollinRestSceneController::TapHint()
{
    ExerciseHints::Tap(tappedGesture);
}

void HollinRestSceneController::OnPos()
{
    if (auto* coach = blusetteController.Get()) coach->start = true;
    if (auto* panel = indicatorPanel.Get()) PanelsShowController::ShowHorisontalPanel(*panel, true, true);
    TapHint();
}

// Adds one step per tap and restarts the decay. From 0.50 a tap gives 0.55; three seconds without
// another bring it back to 0.40.
void HollinRestSceneController::OnBlusetteTap()
{
    // Once he is rested, late taps must not send him to the scales again.
    if (rested) return;
    StopHint();
    // The old decay goes before a new one starts, so two never run at once and the full period
    // counts from the latest tap.
    StopRoutine(decay);
    TapHint();
    value += step;
    Show();
    filledValueChanged.Raise(value);
    if (value >= 1) {
        StopHint();
        StopAllRoutines();
        // The sum may land slightly past 1, so the kept value is pinned and drawn again.
        value = 1;
        Show();
        EndFanning();
        return;
    }
    decay = StartRoutine(BackAction());
}

// Waits before each subtraction, so the first loss comes a full period after the tap. It ends
// itself at 0, and the next tap starts a new one.
Engine::Routine HollinRestSceneController::BackAction()
{
    for (;;) {
        Engine::Seconds wait(period);
        co_await wait;
        value -= step;
        Show();
        filledValueChanged.Raise(value);
        if (auto* coach = blusetteController.Get()) coach->BackAction();
        if (value <= 0) {
            value = 0;
            Show();
            co_return;
        }
    }
}

void HollinRestSceneController::EndFanning()
{
    rested = true;
    StopHint();
    if (auto* coach = blusetteController.Get()) coach->OnFinish();
    if (auto* panel = indicatorPanel.Get()) PanelsShowController::ShowHorisontalPanel(*panel, false, true);
    if (auto* hollin = hollinController.Get()) hollin->MoveToScales();
}

void HollinRestSceneController::OnScalesStart()
{
    if (auto* o = one.Get()) o->SetActive(true);
    AudioController::Play({"app_button"}).Group(static_cast<int>(StreamGroup::FX)).Loops(3).Start();
    // The object is looked up again in the callback, because it may have gone during the delay.
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this] {
                                         if (auto* o = one.Get()) o->SetActive(false);
                                     }},
                                    oneSeconds);
}

void HollinRestSceneController::OnScalesFinished()
{
    // A second event would count the same exercise twice and start another departure.
    if (leaving) return;
    leaving = true;
    StopHint();
    auto* state = MainGameController::Instance();
    // The count includes the exercise just done: 0 becomes 1 and leads to the map, 1 becomes 2 and
    // leads to the reception. Without a game state the circuit is taken as complete.
    int count = state ? ++state->countHollinTraining : exercisesPerCircuit;
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("6wj-241", 1, false)
        .OnComplete({this, [this, count] {
                         bool circuitDone = count >= exercisesPerCircuit;
                         if (circuitDone)
                             if (auto* s = MainGameController::Instance()) s->countHollinTraining = 0;
                         // The destination and the spoken line hang on the same flag, so they
                         // always agree.
                         auto target = circuitDone ? Scenes::Reception : Scenes::HollinMap;
                         AudioController::PlayVoice(circuitDone ? "6wj-243" : "6wj-242", 1, false)
                             .OnComplete({this, [target] { SceneLoader::LeaveTo(target); }});
                     }});
}

ENGINE_REGISTER_COMPONENT(HollinRestSceneController);

}  // namespace Game
