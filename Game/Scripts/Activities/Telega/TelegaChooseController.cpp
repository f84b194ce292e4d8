/*
 * Runs both cart choices, with and without a patient, from one set of helpers. Each controller
 * hears the skin buttons and the done button while it is enabled, enters the choice through the
 * shared Begin, and on done hands Confirm its own next scene and runAfter. The templates reach the
 * members that both inherit from TelegaChoice, so the done button and the scene fields are wired
 * the same way in both.
 */
#include "Game/Scripts/Activities/Telega/TelegaChooseController.h"

#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Telega/APersTelegaChooseController.h"
#include "Game/Scripts/Activities/Telega/TelegaChooseControllerWithoutChar.h"
#include "Game/Scripts/Activities/Telega/TelegaSkinButtonController.h"
#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

namespace {
// The fields both choices set in their scenes; they live in the shared part of both controllers.
template <class Self, class M>
M Self::*Own(M TelegaChoice::*member)
{
    // A pointer to a base member does not match a template that expects M Self::*, so it is cast
    // to the derived class here.
    return static_cast<M Self::*>(member);
}

template <class Self>
void ReflectChoice(Engine::Schema<Self>& s)
{
    s.Field("btnChoiseFinish", Own<Self>(&TelegaChoice::btnChoiseFinish))
        .Field("telegaSkinPanel", Own<Self>(&TelegaChoice::telegaSkinPanel))
        .Field("telegaPanel", Own<Self>(&TelegaChoice::telegaPanel))
        .Field("skinButtonPos", Own<Self>(&TelegaChoice::skinButtonPos))
        .Field("doneButtonPos", Own<Self>(&TelegaChoice::doneButtonPos));
}

// The listener holds the controller by reference, so it has to be removed before the controller
// goes; OnDisable does that, which also keeps a second OnEnable from adding a second listener.
template <class C>
void ListenToDone(C& controller)
{
    if (auto* done = controller.btnChoiseFinish.Get())
        done->onClick.AddListener([&controller] { controller.OnClick(); });
}

template <class C>
void StopListeningToDone(C& controller)
{
    if (auto* done = controller.btnChoiseFinish.Get()) done->onClick.RemoveAllListeners();
}
}  // namespace

void TelegaChooseController::Reflect(Engine::Schema<TelegaChooseController>& s)
{
    ReflectChoice(s);
    s.Method("OnClick", &Self::OnClick);
}

void TelegaChooseController::OnEnable()
{
    ListenWhileEnabled(TelegaSkinButtonController::tapOn, &Self::TelegaSkinButtonController_tapOn);
    ListenToDone(*this);
}

void TelegaChooseController::OnDisable()
{
    StopListeningToDone(*this);
}

void TelegaChooseController::Start()
{
    GetCharacters();
    // Without a figure the reference stays empty, and OnClick then confirms the choice with nobody
    // walking.
    if (auto figure = SetCharacter())
        character = Engine::Ref<APersTelegaChooseController>(figure->GetComponent<APersTelegaChooseController>());
    Begin(*this);
}

// The index is ignored because TelegaController hears the same event and changes the skin itself.
void TelegaChooseController::TelegaSkinButtonController_tapOn(int)
{
    OnSkinTap();
}

void TelegaChooseController::OnClick()
{
    // A false answer from Confirm ends the click here, so the patient sets off only for a choice
    // that Confirm accepted.
    if (!Confirm(*this, Scenes::RunnerHouse, runAfter)) return;
    if (auto* patient = character.Get()) patient->MoveToTelega();
}

void TelegaChooseControllerWithoutChar::Reflect(Engine::Schema<TelegaChooseControllerWithoutChar>& s)
{
    ReflectChoice(s);
    s.Method("OnClick", &Self::OnClick);
}

void TelegaChooseControllerWithoutChar::OnEnable()
{
    ListenWhileEnabled(TelegaSkinButtonController::tapOn, &Self::TelegaSkinButtonController_tapOn);
    ListenToDone(*this);
}

void TelegaChooseControllerWithoutChar::OnDisable()
{
    StopListeningToDone(*this);
    StopHint();
}

void TelegaChooseControllerWithoutChar::TelegaSkinButtonController_tapOn(int)
{
    OnSkinTap();
}

void TelegaChooseControllerWithoutChar::OnClick()
{
    Confirm(*this, Scenes::UrgentCall, runAfter);
}

ENGINE_REGISTER_COMPONENT(TelegaChooseController);
ENGINE_REGISTER_COMPONENT(TelegaChooseControllerWithoutChar);

}  // namespace Game
