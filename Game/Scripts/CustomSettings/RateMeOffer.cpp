#include "Game/Scripts/CustomSettings/RateMeOffer.h"

#include "Framework/Scenes/InitializeSceneOffer.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

std::optional<std::string> RateMeOffer::OfferScene()
{
    return std::string(SceneName(Scenes::RateMeScene));
}

bool RateMeOffer::CanBeShown(const std::string& current_scene)
{
    if (!RataMeBaseOffer::CanBeShown(current_scene)) return false;
    // Asked once after the first visit, and once more later, never again in this run.
    int before = rate_us_counter++;
    return before == 0 || rate_us_counter == SecondShowing;
}

QEL_INITIALIZE_SCENE_OFFER(RateMeOffer);

}  // namespace Game
