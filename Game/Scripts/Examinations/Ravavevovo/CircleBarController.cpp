/*
 * Runs one tween that carries the image's fillAmount up to 1 and then resets, hides and announces
 * the ring. The tween kept in fill_ is also the guard against a second start and the answer to
 * Filling().
 */
#include "Game/Scripts/Examinations/Ravavevovo/CircleBarController.h"

#include "Engine/Interface/Image.h"

namespace Game {

void CircleBarController::Reflect(Engine::Schema<CircleBarController>& s)
{
    s.Field("bar", &Self::bar).Method("Fill", &Self::Fill).Method("ResetFill", &Self::ResetFill);
}

void CircleBarController::Fill()
{
    if (!bar || fill_.IsActive()) return;
    // The ring shows only while it fills.
    gameObject().SetActive(true);
    Engine::Ref<Engine::UI::Image> image = bar;
    // The closures hold a copy of the Ref, so an image that is gone reads as 0 and is not written.
    fill_ = Engine::Tween::To([image] { return image ? image->fillAmount : 0.f; },
                              [image](float v) {
                                  if (auto* i = image.Get()) i->fillAmount = v;
                              },
                              1.f, fillSeconds)
                .SetEase(Engine::Ease::Linear)
                .SetLink(gameObject())
                .OnComplete([this] {
                    ResetFill();
                    // The ring is already empty and hidden when listeners hear of it.
                    gameObject().SetActive(false);
                    filled.Raise();
                });
}

void CircleBarController::ResetFill()
{
    if (auto* image = bar.Get()) image->fillAmount = 0;
}

ENGINE_REGISTER_COMPONENT(CircleBarController);

}  // namespace Game
