#pragma once
// The base of the game's rate-me offer: on a phone it redirects a transition to the dialog's scene
// and lets it go on when the dialog is done; off the phone it is empty and never registered.
// Once the saved counters reach their limits it refuses for good.

#include "Framework/Scenes/SceneOfferBase.h"

namespace Qel::RateMePlugin {

class RataMeBaseOffer : public SceneOfferBase {
public:
    RataMeBaseOffer() { allowOnSameScene = true; }

    std::int32_t priority() override { return 50; }
    bool type() override { return true; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    OfferReply OnShow(const std::string& current_scene) override;

    // Hooks kept for subclasses.
    virtual bool ExtraConditions(const std::string&, const std::string&) { return true; }
    virtual void OnShowDialog(const std::string&, const std::string&) {}
    virtual bool IsCanBeShown(const std::string&) { return true; }

    // The developer menu's line about the game's offer.
    static void AddRateMeInfoToHiddenMenu(std::string& text);

private:
    void OnCloseDialog(bool positive);
};

}  // namespace Qel::RateMePlugin
