#pragma once
// The between-scene offer that shows an interstitial while the screen is dark. It is asked last
// of all offers, never on the way out of the start-up scene nor out of the scenes the game
// excludes, and shows only when the mediation has an interstitial ready: how often that is, the
// mediation's interval decides. The game derives one class that names its excluded scenes.

#include "Framework/Scenes/ISceneOffer.h"

namespace Qel::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    std::int32_t priority() override { return -300; }
    bool type() override { return true; }
    // The scenes after which no interstitial may show; null or empty for none.
    const std::set<std::string>* ScenesList() override = 0;
    std::optional<std::string> OfferScene() override { return std::nullopt; }

    // Does not ask CanBeShown: the scene loader's walk has done so.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    // Called once an interstitial has started.
    virtual void OnShow(const std::string&) {}
};

}  // namespace Qel::ADS::Core
