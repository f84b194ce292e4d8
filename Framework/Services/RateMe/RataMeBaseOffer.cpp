/*
 * Connects the scene loader's offers to the rate-me dialog. CanBeShown checks the saved limits and
 * the subclass hooks, OnShow marks the dialog as shown and subscribes to its close event, and
 * OnCloseDialog unsubscribes and completes the offer. A static helper describes the first offer of
 * this kind for the developer menu.
 */
#include "Framework/Services/RateMe/RataMeBaseOffer.h"

#include <limits>

#include "Engine/Device/Device.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/RateMe/RateMeModule.h"

namespace Qel::RateMePlugin {

bool RataMeBaseOffer::IsEmpty()
{
    if (!Engine::Device::IsMobile()) return true;
    return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene)
{
    if (!RateMeModule::IsValidEvaluation()) {
        Utility::QelDebugExtensions::Warning(
            QelDebug::SceneLoader,
            "Rate me dialogue display limits exceeded. Clear the saved preferences to reset the limits.");
        return false;
    }
    // The base conditions come first, so the subclass hooks are asked only about a transition that
    // SceneOfferBase already accepts.
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene)
{
    // Asked before subscribing: a refused state returns Skipped and leaves no listener behind.
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnCloseDialog};
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool)
{
    // The subscription lasts for one showing. It is removed before OnComplete, so whatever that
    // call sets going does not find this offer still listening.
    RateMeModule::OnCloseDialogue() -= Delegate<void(bool)>{this, &RataMeBaseOffer::OnCloseDialog};
    OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& text)
{
    text += "Rate Me ";
    RataMeBaseOffer* offer = nullptr;
    if (auto* offers = SceneLoaderBase::OffersList())
        for (auto& o : *offers) {
            // The list mixes kinds of offers; the cast gives null for the others, and the first
            // match wins.
            offer = dynamic_cast<RataMeBaseOffer*>(o.get());
            if (offer) break;
        }
    if (!offer) {
        text += "is <b>not defined!</b>\n";
        return;
    }
    if (offer->IsEmpty()) {
        text += "is <b>disabled!</b>\n";
        return;
    }
    text += "after: <b>";
    if (auto* scenes = offer->ScenesListSet())
        for (auto& scene : *scenes) text += scene + " ";
    text += "</b>scenes. ";
    float interval = offer->Interval(std::string());
    // The largest float stands for an interval that never runs out. Other values lose their
    // fraction, so 90.5 is printed as 90.
    if (interval == std::numeric_limits<float>::max())
        text += "<b>Once per session</b>";
    else
        text += "With interval: <b>" + std::to_string(static_cast<int>(interval)) + "</b> sec";
    text += "\n";
}

QEL_HIDDEN_MENU_EXTENSION(BuildInfo, 0, RataMeBaseOffer::AddRateMeInfoToHiddenMenu);

}  // namespace Qel::RateMePlugin
