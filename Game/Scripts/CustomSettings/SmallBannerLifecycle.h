#pragma once
// The game's banner rules: no banner over the dialog and advert scenes, the vision test and the
// collecting game; at the top in the intro, in the corner a scene leaves free elsewhere, and
// otherwise at the bottom centre. A start-up hook installs it after the first scene has loaded.

#include <map>
#include <set>
#include <string>

#include "Framework/Ads/BaseBannerLifecycle.h"

namespace Game {

class SmallBannerLifecycle : public Qel::ADS::Core::SmallBannerAdLifecycle {
public:
    bool IsVisibleOnScene(const std::string& scene_name) override;
    Qel::ADS::Core::BannerPosition GetPositionOnScene(const std::string& scene_name) override;

    // The start-up hook's work: takes over from the advert service's current lifecycle.
    static void StaticStartup();

    std::set<std::string> not_allowed_scenes{"RateMeScene", "HomeADSBox", "TestingVision", "Collecting"};
    std::map<std::string, Qel::ADS::Core::BannerPosition> position_override_scenes{
        {"CutScene1", Qel::ADS::Core::BannerPosition::TopCenter},
        {"MainMenu", Qel::ADS::Core::BannerPosition::BottomLeft},
        {"MeasurementHeight", Qel::ADS::Core::BannerPosition::BottomLeft},
        {"TeaTime", Qel::ADS::Core::BannerPosition::BottomLeft},
        {"Ravavevovo", Qel::ADS::Core::BannerPosition::BottomRight},
    };
};

}  // namespace Game
