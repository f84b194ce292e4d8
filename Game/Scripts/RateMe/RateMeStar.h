#pragma once
// A rating star of the game's dialog: it swaps between its empty and full pictures, and every
// change after the first (the unlit start) announces a tap, which stills the stars' shimmer.

#include <memory>

#include "Engine/Graphics/Sprite.h"
#include "Engine/World/Event.h"
#include "Framework/Services/RateMe/StarScript.h"

namespace Game {

class RateMeStar : public Qel::RateMePlugin::StarScript {
    ENGINE_COMPONENT(RateMeStar, Qel::RateMePlugin::StarScript)
public:
    static inline Engine::Event<> tapOn;

    std::shared_ptr<Engine::Sprite> pressedStarImage;
    std::shared_ptr<Engine::Sprite> unPressedStarImage;

    static void Reflect(Engine::Schema<RateMeStar>& s)
    {
        s.Field("pressedStarImage", &Self::pressedStarImage).Field("unPressedStarImage", &Self::unPressedStarImage);
    }

    void SetActive(bool lit) override;

private:
    bool firstChange = true;
};

}  // namespace Game
