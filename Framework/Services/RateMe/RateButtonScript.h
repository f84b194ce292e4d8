#pragma once
// The dialog's rate button: it wakes when a star is tapped (unless it ignores the stars, when it
// rates positively whenever pressed) and raises OnRateClicked.

#include "Engine/Animation/Animator.h"
#include "Engine/World/Event.h"
#include "Framework/Controls/ButtonClickHandler.h"

namespace Qel::RateMePlugin {

class RateButtonScript : public ButtonClickHandler {
    ENGINE_COMPONENT(RateButtonScript, ButtonClickHandler)
public:
    static inline Engine::Event<> OnRateClicked;

    bool ignoreStars = false;
    // Switched on when a star is tapped: the button's wish for attention.
    Engine::Ref<Engine::Animator> animator;

    static void Reflect(Engine::Schema<RateButtonScript>& s)
    {
        s.Field("ignoreStars", &Self::ignoreStars).Field("animator", &Self::animator);
    }

protected:
    void OnEnable() override;
    void OnButtonClick() override;

private:
    void OnStarClicked(bool positive, float x);
};

}  // namespace Qel::RateMePlugin
