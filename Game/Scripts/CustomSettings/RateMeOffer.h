#pragma once
// The game's rate-me rule: the dialog is offered only on leaving the injections scene, and of the
// occasions that the general rule allows in a run, only the first and the third. The scene
// loader makes it itself.

#include <set>
#include <string>

#include "Framework/Services/RateMe/RataMeBaseOffer.h"

namespace Game {

class RateMeOffer : public Qel::RateMePlugin::RataMeBaseOffer {
public:
    static constexpr int SecondShowing = 3;

    const std::set<std::string>* ScenesListSet() override { return &rate_me_after_end; }
    std::optional<std::string> OfferScene() override;
    bool CanBeShown(const std::string& current_scene) override;
    using RataMeBaseOffer::CanBeShown;

    std::set<std::string> rate_me_after_end{"Ravavevovo"};
    // How often the general rule has allowed the dialog in this run.
    int rate_us_counter = 0;
};

}  // namespace Game
