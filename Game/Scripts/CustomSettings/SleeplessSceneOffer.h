#pragma once
// The game's screen-sleep rule: the screen stays on in every game scene, and may dim after a
// minute in the menu and in the advert and dialog scenes. The scene loader makes it itself.

#include <set>
#include <string>

#include "Framework/Scenes/SleeplessSceneBaseOffer.h"

namespace Game {

class SleeplessSceneOffer : public Qel::SceneManagement::SleeplessSceneBaseOffer {
public:
    SleeplessSceneOffer();
    const std::set<std::string>* SleeplessScenes() override { return &slepless_scenes; }

    std::set<std::string> slepless_scenes;
};

}  // namespace Game
