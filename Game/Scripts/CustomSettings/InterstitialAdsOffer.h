#pragma once
// The game's interstitial rule: never on the way out of the menu, the dialog scene or the advert
// scene. The scene loader makes it itself.

#include <set>
#include <string>

#include "Framework/Ads/InterstitialAdsBaseOffer.h"

namespace Game {

class InterstitialAdsOffer : public Qel::ADS::Core::InterstitialAdsBaseOffer {
public:
    const std::set<std::string>* ScenesList() override { return &not_allowed_interstitial; }

    std::set<std::string> not_allowed_interstitial{"None", "MainMenu", "RateMeScene", "HomeADSBox"};
};

}  // namespace Game
