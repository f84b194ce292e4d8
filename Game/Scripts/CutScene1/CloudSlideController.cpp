/*
 * Scales its own object between nothing and full size with a tween, and registers Show and Hide so
 * that scene set-up can call them by name.
 */
#include "Game/Scripts/CutScene1/CloudSlideController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"

namespace Game {

void CloudSlideController::Reflect(Engine::Schema<CloudSlideController>& s)
{
    s.Method("Show", &Self::Show).Method("Hide", &Self::Hide);
}

void CloudSlideController::Show(bool show)
{
    Engine::Tween::Scale(gameObject(), show ? 1.f : 0.f, slideSeconds).SetEase(Engine::Ease::InSine);
}

ENGINE_REGISTER_COMPONENT(CloudSlideController);

}  // namespace Game
