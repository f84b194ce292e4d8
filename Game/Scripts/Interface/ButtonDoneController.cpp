/*
 * Waits for Fall to enable the collider and play the drop, and raises tapOn for touches that
 * picked this object; Update separately watches the screen size and has the alignment place the
 * button again.
 */
#include "Game/Scripts/Interface/ButtonDoneController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Components/Alignment.h"

namespace Game {

void ButtonDoneController::Awake()
{
    animator = GetComponent<Engine::SkeletonAnimation>();
    collider = GetComponent<Engine::Collider2D>();
}

void ButtonDoneController::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
}

void ButtonDoneController::Update()
{
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (width == screenWidth && height == screenHeight) return;
    // The stored width is still 0 on the first update, which therefore records the size without
    // repeating the alignment.
    const bool placedBefore = screenWidth > 0;
    screenWidth = width;
    screenHeight = height;
    if (auto* alignment = GetComponent<Qel::Alignment>(); alignment && placedBefore) alignment->SetAlignment();
}

void ButtonDoneController::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() == &gameObject()) tapOn.Raise();
}

void ButtonDoneController::Fall()
{
    if (shown) return;
    shown = true;
    if (auto* c = collider.Get()) c->SetEnabled(true);
    if (auto* figure = animator.Get()) {
        // Clears any pose left on the skeleton before the drop plays once, unlooped.
        figure->SetToSetupPose();
        figure->SetAnimation(0, "1", false);
    }
}

ENGINE_REGISTER_COMPONENT(ButtonDoneController);

}  // namespace Game
