/*
 * Runs the closing sequence of an examination as a routine on the controller: card in, mark, card
 * out, next scene. A flag set before the routine starts turns later calls away.
 */
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"

#include "Engine/World/Component.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/State/Card/MainCardController.h"

namespace Game {

namespace {

// The card toggles: the first call brings it in, the second takes it out.
void ToggleCard()
{
    if (auto* card = MainCardController::Instance()) card->Show();
}

// Arguments are taken by value because the routine outlives the call that starts it. With the
// default delays the mark comes at 1 s, the card leaves at 3 s and the scene changes at 5 s.
Engine::Routine CheckOffOnCard(DiagnosticsTypes examination, Scenes next, float nextSceneDelay,
                               std::function<void()> cardLeft)
{
    ToggleCard();
    co_await Engine::Seconds(ExaminationEnding::markDelay);
    // The card is looked up anew after the wait; without one the sequence still runs on to the
    // next scene.
    if (auto* card = MainCardController::Instance()) card->SetMark(examination);
    co_await Engine::Seconds(ExaminationEnding::cardLeaveDelay);
    ToggleCard();
    if (cardLeft) cardLeft();
    co_await Engine::Seconds(nextSceneDelay);
    SceneLoader::LeaveTo(next);
}

}  // namespace

bool ExaminationEnding::Start(Engine::Component& owner, DiagnosticsTypes examination, Scenes next,
                              std::function<void()> cardLeft)
{
    if (started) return false;
    started = true;
    if (stopsHint) StopHint();
    owner.StartRoutine(CheckOffOnCard(examination, next, nextSceneDelay, std::move(cardLeft)));
    return true;
}

}  // namespace Game
