/*
 * Holds the shared course of the cart choice for an owner component, which calls Begin once,
 * passes on the skin taps and confirms at the end. The owner is handed to the delayed calls, and
 * the confirmed flag lets a single scene change be scheduled.
 */
#include "Game/Scripts/Activities/Telega/TelegaChoice.h"

#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

void TelegaChoice::SlidePanels(bool show)
{
    if (auto* skins = telegaSkinPanel.Get()) PanelsShowController::ShowVerticalPanel(*skins, show, false);
    if (auto* cart = telegaPanel.Get()) PanelsShowController::ShowLargeHorisontalPanel(*cart, show, true);
}

void TelegaChoice::Begin(Engine::Component& owner)
{
    SlidePanels(true);
    // The reference is copied so that the delayed call does not reach back into this object; the
    // target is checked again when the hint is due.
    auto at = skinButtonPos;
    Qel::DelayedCallHandler::Invoke(&owner,
                                    {&owner,
                                     [at] {
                                         auto* hint = FingerHintController::Instance();
                                         if (hint && at) hint->StartTap(*at, {}, hintScale);
                                     }},
                                    hintAfter);
}

void TelegaChoice::OnSkinTap()
{
    auto* hint = FingerHintController::Instance();
    // The finger is aimed 0.75 above the button's own point.
    if (hint && doneButtonPos) hint->StartTap(*doneButtonPos, {0, doneHintRise, 0}, hintScale);
}

bool TelegaChoice::Confirm(Engine::Component& owner, Scenes next, float after)
{
    // The flag is set before anything else happens, so a second tap during the pause cannot
    // schedule another scene change.
    if (confirmed) return false;
    confirmed = true;
    StopHint();
    SlidePanels(false);
    // The choice is made: the button leaves with the panels.
    if (auto* done = btnChoiseFinish.Get()) done->gameObject().SetActive(false);
    // The pause leaves time for the panels to slide out before the scene changes.
    Qel::DelayedCallHandler::Invoke(&owner, {&owner, [next] { SceneLoader::LeaveTo(next); }}, after);
    return true;
}

}  // namespace Game
