/*
 * Drives the party as a chain of events, in which the handlers open the next thing to press and
 * speak its line. A tap on the tea box starts the orders: an order draws an unused picture, keeps
 * it in targetTea and gives its index to the pot. A matching drop raises teaCounter and asks for
 * another order. Once the counter reaches teaToLevelCompletion, the kettle, the pot and the sugar
 * take their turns, and the end of the sugar leaves the scene.
 */
#include "Game/Scripts/Activities/TeaTime/TeaTimeSceneController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/TeaTime/Kettle.h"
#include "Game/Scripts/Activities/TeaTime/Sugar.h"
#include "Game/Scripts/Activities/TeaTime/TeaBox.h"
#include "Game/Scripts/Activities/TeaTime/TeaCup.h"
#include "Game/Scripts/Activities/TeaTime/TeaItemUIController.h"
#include "Game/Scripts/Activities/TeaTime/TeaPotController.h"
#include "Game/Scripts/Activities/TeaTime/TeaTimeCloudAnimation.h"
#include "Game/Scripts/Activities/TeaTime/WantedTea.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {

void Slide(const Engine::Ref<Engine::UI::RectTransform>& panel, bool show)
{
    if (auto* p = panel.Get()) PanelsShowController::ShowVerticalPanel(*p, show, false);
}
}  // namespace

void TeaTimeSceneController::Reflect(Engine::Schema<TeaTimeSceneController>& s)
{
    s.Field("teaToLevelCompletion", &Self::teaToLevelCompletion)
        .Field("_kettle", &Self::_kettle)
        .Field("_sugar", &Self::_sugar)
        .Field("_teaBox", &Self::_teaBox)
        .Field("_teapot", &Self::_teapot)
        .Field("_teacup", &Self::_teacup)
        .Field("_wantedHerbTea", &Self::_wantedHerbTea)
        .Field("_wantedBerryTea", &Self::_wantedBerryTea)
        .Field("teaCloud", &Self::teaCloud)
        .Field("herbsPanel", &Self::herbsPanel)
        .Field("berriesPanel", &Self::berriesPanel)
        .Field("dropPos", &Self::dropPos)
        .Field("teaBerriesItems", &Self::teaBerriesItems)
        .Field("teaHerbsItems", &Self::teaHerbsItems)
        .Method("StartBerriesTeaStep", &Self::StartBerriesTeaStep)
        .Method("StartHerbsTeaStep", &Self::StartHerbsTeaStep);
}

void TeaTimeSceneController::OnEnable()
{
    // These events belong to the classes and not to single objects, so a handler is not told which
    // kettle, pot or sugar raised one; it works on the objects wired into this scene.
    ListenWhileEnabled(ObjectInteraction::onItemChosen, &Self::OnItemChosen);
    ListenWhileEnabled(ObjectInteraction::onItemInteractable, &Self::OnItemInteractable);
    ListenWhileEnabled(TeaBox::tapOn, &Self::OnTeaBoxTap);
    ListenWhileEnabled(Kettle::startWater, &Self::OnStartWater);
    ListenWhileEnabled(Kettle::finishWater, &Self::OnFinishWater);
    ListenWhileEnabled(TeaPotController::fillStarted, &Self::OnFillStarted);
    ListenWhileEnabled(TeaPotController::fillFinished, &Self::OnFillFinished);
    ListenWhileEnabled(TeaPotController::onItemDrop, &Self::OnItemDrop);
    ListenWhileEnabled(Sugar::sugarAdded, &Self::OnSugarAdded);
    ListenWhileEnabled(Sugar::sugarFinished, &Self::OnSugarFinished);
}

void TeaTimeSceneController::Start()
{
    GetCharacters();
    patient = SetCharacter();
    // The pictures start hidden, and only a draw in ShowRandomTea brings one up.
    for (auto* list : {&_wantedBerryTea, &_wantedHerbTea})
        for (auto& wanted : *list)
            if (auto* picture = wanted.Get()) picture->Show(false);
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice("tea_start");
    // Only the tea box is opened here; the kettle, the pot and the sugar get their turn from the
    // later handlers.
    if (auto* box = _teaBox.Get()) box->SetInteractable(true);
}

void TeaTimeSceneController::OnItemInteractable(ObjectInteraction* item)
{
    if (!item) return;
    Hint([item](FingerHintController& h) { h.StartTap(item->gameObject(), item->hintOffset, hintScale); });
}

void TeaTimeSceneController::OnItemChosen(ObjectInteraction*)
{
    StopHint();
}

void TeaTimeSceneController::StartBerriesTeaStep()
{
    Slide(berriesPanel, true);
}

void TeaTimeSceneController::StartHerbsTeaStep()
{
    Slide(berriesPanel, false);
    Slide(herbsPanel, true);
}

void TeaTimeSceneController::OnTeaBoxTap()
{
    if (auto* cloud = teaCloud.Get()) cloud->Show();
    AudioController::PlaySound("cloud_show", StreamGroup::FX);
    StartBerriesTeaStep();
    Speak("tea_berries");
    // The order comes last because it can fall through to the kettle step when the list is empty,
    // and that step has to hide the cloud and the panel opened above.
    NextOrder(_wantedBerryTea, teaBerriesItems);
}

bool TeaTimeSceneController::ShowRandomTea(const std::vector<Engine::Ref<WantedTea>>& list)
{
    // Drawn from those still to come, so the draw ends however the pictures fall.
    std::vector<WantedTea*> remaining;
    for (auto& wanted : list)
        if (auto* picture = wanted.Get(); picture && !picture->GetIsShown()) remaining.push_back(picture);
    if (remaining.empty()) return false;
    // The upper bound has to be exclusive: with three pictures left the index must be 0, 1 or 2.
    auto* picked = remaining[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(remaining.size())))];
    picked->Show(true);
    // This mark stays when the picture is hidden after its drop, which keeps the same picture from
    // being ordered twice.
    picked->SetIsShown(true);
    targetTea = picked;
    // The pot's drop target compares against this index, and OnItemDrop checks the same one
    // through targetTea, so the two must be set together.
    if (auto* pot = _teapot.Get()) pot->SetTeaItemIndex(picked->GetIndex());
    return true;
}

void TeaTimeSceneController::NextOrder(const std::vector<Engine::Ref<WantedTea>>& list,
                                       const std::vector<Engine::Ref<TeaItemUIController>>& items)
{
    if (ShowRandomTea(list)) {
        RequestDragHint(items);
        return;
    }
    // A scene with fewer pictures than orders would wait for ever: the party goes on to the kettle.
    Engine::Log::Error("{}: no wanted tea is left to order after {} of {}", gameObject().Path(), teaCounter,
                       teaToLevelCompletion);
    // With the counter at its goal, OnItemDrop ignores whatever is dropped from now on.
    teaCounter = teaToLevelCompletion;
    StartKettleStep();
}

void TeaTimeSceneController::RequestDragHint(const std::vector<Engine::Ref<TeaItemUIController>>& items)
{
    // A hint still waiting for the previous order would point at the wrong ingredient, so it is
    // cancelled even when there is no new target.
    Qel::DelayedCallHandler::StopDelayedCall(delayFDragFingerRoutine);
    auto* wanted = targetTea.Get();
    if (!wanted) return;
    int index = wanted->GetIndex();
    Engine::Ref<Engine::GameObject> target;
    // The first ingredient with the wanted index is used. If none matches, the target stays empty
    // and the delayed call shows nothing.
    for (auto& item : items)
        if (auto* ingredient = item.Get(); ingredient && ingredient->Index() == index) {
            target = &ingredient->gameObject();
            break;
        }
    delayFDragFingerRoutine = Qel::DelayedCallHandler::Invoke(
        this,
        {this,
         [this, target] {
             // Both ends are checked when the delay is over, since either object may have gone in
             // the meantime.
             if (!target || !dropPos) return;
             Hint([&](FingerHintController& h) { h.StartDragNDrop(*target, *dropPos, hintScale); });
         }},
        dragHintDelay);
}

// Closes the current order and chooses what follows: another berry, the first or next herb, or the
// kettle. The hint is stopped even for a drop that does not count.
void TeaTimeSceneController::OnItemDrop(TeaItemUIController* item)
{
    StopHint();
    auto* wanted = targetTea.Get();
    // A drop after the last order, or of another ingredient, changes nothing.
    if (!item || !wanted || teaCounter >= teaToLevelCompletion || item->Index() != wanted->GetIndex()) return;
    ++teaCounter;
    wanted->Show(false);
    // Target and pot index are cleared before the next step is chosen, so the finished order
    // cannot be counted again and the pot takes nothing until a new draw.
    targetTea = nullptr;
    if (auto* pot = _teapot.Get()) pot->SetTeaItemIndex(-1);
    AudioController::PlaySound("tea_plop", StreamGroup::FX);
    Cheer();
    // This test comes before the split into halves, so the last drop never asks for another order.
    if (teaCounter == teaToLevelCompletion) {
        StartKettleStep();
        return;
    }
    // With a goal of 4 the half is 2: the first drop asks for a second berry, the second and third
    // ask for herbs, and the fourth starts the kettle. An odd goal gives the extra order to the
    // herbs, as 5 / 2 is 2.
    if (teaCounter < teaToLevelCompletion / 2) {
        NextOrder(_wantedBerryTea, teaBerriesItems);
        return;
    }
    // The panels change over and the herb line is spoken at the first herb order only; later ones
    // just draw a picture.
    if (!herbsTeaStarted) {
        herbsTeaStarted = true;
        StartHerbsTeaStep();
        Speak("tea_herbs");
    }
    NextOrder(_wantedHerbTea, teaHerbsItems);
}

// Reached after the last counted drop or early from NextOrder, when either panel may be the open
// one, so both are sent out.
void TeaTimeSceneController::StartKettleStep()
{
    Slide(berriesPanel, false);
    Slide(herbsPanel, false);
    if (auto* kettle = _kettle.Get()) {
        kettle->SetInteractable(true);
        kettle->SetCanBoil(true);
    }
    if (auto* cloud = teaCloud.Get()) cloud->Hide();
    Speak("tea_kettle");
}

void TeaTimeSceneController::OnStartWater()
{
    if (auto* pot = _teapot.Get()) pot->PlayPotHatAnimation(3);
}

void TeaTimeSceneController::OnFinishWater()
{
    // A thing whose turn is over takes no more presses: one would stop the next thing's hint.
    if (auto* kettle = _kettle.Get()) kettle->SetInteractable(false);
    if (auto* pot = _teapot.Get()) {
        pot->SetInteractable(true);
        // The pot pours only when it has water, so being interactable is not enough; both are set
        // once the kettle has finished.
        pot->SetHasWater(true);
    }
    Speak("tea_teapot");
}

void TeaTimeSceneController::OnFillStarted()
{
    // The cup's tea moves from the start of the pouring, while the sugar has to wait for its end.
    if (auto* cup = _teacup.Get()) cup->MoveTea();
}

void TeaTimeSceneController::OnFillFinished()
{
    if (auto* pot = _teapot.Get()) pot->SetInteractable(false);
    if (auto* sugar = _sugar.Get()) sugar->SetInteractable(true);
    Speak("tea_sugar");
}

void TeaTimeSceneController::OnSugarAdded()
{
    AudioController::PlaySound("tea_plop", StreamGroup::FX);
    Cheer();
}

void TeaTimeSceneController::Cheer()
{
    // The patient is empty until Start has set it, and a figure without a skeleton animation
    // simply shows no joy.
    auto* figure = patient ? patient->GetComponent<Engine::SkeletonAnimation>() : nullptr;
    if (!figure) return;
    figure->SetAnimation(0, "sit_joy", false);
    // The sitting loop is queued on the same track, so it follows the joy instead of cutting it
    // off.
    figure->AddAnimation(0, "sit", true, 0);
}

void TeaTimeSceneController::OnSugarFinished()
{
    // A repeated event must not ask for the scene change twice.
    if (finished) return;
    finished = true;
    // The pass is recorded before leaving, because the cabinet reads it on return; without a
    // progress object the scene still changes.
    if (auto* progress = FirstCabinetProgress::Instance()) progress->Passed = true;
    SceneLoader::LeaveTo(Scenes::FirstCabinet);
}

void TeaTimeSceneController::Speak(const char* line)
{
    // The voice group is released first, so that a line left from the previous step does not hold
    // up the new one.
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(line);
}

ENGINE_REGISTER_COMPONENT(TeaTimeSceneController);

}  // namespace Game
