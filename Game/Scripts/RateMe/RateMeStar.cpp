/*
 * Switches a star's picture and announces the change through one event common to the stars. The
 * animator controller listens to it while enabled and stops its animation when a star changes.
 */
#include "Game/Scripts/RateMe/RateMeStar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Image.h"
#include "Game/Scripts/RateMe/RateMeStarAnimatorController.h"

namespace Game {

void RateMeStar::SetActive(bool lit)
{
    if (auto* picture = StarImage()) {
        // The tint is set only on lighting; dimming changes the sprite and leaves the colour.
        if (lit) picture->color = Engine::Color::White();
        if (auto& next = lit ? pressedStarImage : unPressedStarImage) picture->sprite = next;
    }
    // Each star's first change is silent, so setting its initial state does not stop the
    // animation.
    if (firstChange) {
        firstChange = false;
        return;
    }
    tapOn.Raise();
}

void RateMeStarAnimatorController::OnEnable()
{
    ListenWhileEnabled(RateMeStar::tapOn, &Self::StopPlay);
}

void RateMeStarAnimatorController::StartPlay()
{
    if (auto* a = anim.Get()) {
        // The opposite trigger is cleared first, as one still pending could undo this request.
        a->ResetTrigger("Stop");
        a->SetTrigger("Play");
    }
}

void RateMeStarAnimatorController::StopPlay()
{
    if (auto* a = anim.Get()) {
        a->ResetTrigger("Play");
        a->SetTrigger("Stop");
    }
}

ENGINE_REGISTER_COMPONENT(RateMeStar);
ENGINE_REGISTER_COMPONENT(RateMeStarAnimatorController);

}  // namespace Game
