/*
 * Turns a touch on one toy slot into a verdict for the test. OnTouchStart raises the shared
 * tapStart event, which switches off the colliders of all enabled slots, then bounces the toy and
 * raises tapOn after a delay. SetToy fills the slot but leaves opening it to Activate.
 */
#include "Game/Scripts/Examinations/TestingHearing/ToyHearingController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

void ToyHearingController::Reflect(Engine::Schema<ToyHearingController>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer)
        .Field("collider", &Self::collider)
        .Field("isTarget", &Self::isTarget);
}

void ToyHearingController::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
    ListenWhileEnabled(tapStart, &Self::OnTapStart);
}

void ToyHearingController::SetToy(std::shared_ptr<Engine::Sprite> sprite, bool target)
{
    // Taken before the sprite is moved away below.
    hasToy = sprite != nullptr;
    isTarget = hasToy && target;
    if (auto* renderer = spriteRenderer.Get()) {
        renderer->sprite = std::move(sprite);
        renderer->SetEnabled(hasToy);
    }
    if (!hasToy) Activate(false);
}

void ToyHearingController::Activate(bool activate)
{
    // An empty slot stays closed even when the scene opens the whole row.
    if (auto* c = collider.Get()) c->SetEnabled(activate && hasToy);
}

bool ToyHearingController::Active() const
{
    auto* c = collider.Get();
    return c && c->Enabled();
}

void ToyHearingController::OnTouchStart(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject() || !Active()) return;
    tapStart.Raise();
    Engine::Tweens::Kill(gameObject());
    // A bounce cut short would leave its scale behind, and the next would start from there.
    gameObject().SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(gameObject(), {0.1f, 0.1f, 0}, punchSeconds, 3, 1);
    AudioController::PlaySound("btn", StreamGroup::FX, 1);
    // Copied at the touch, so a SetToy during the delay can't change the verdict.
    bool target = isTarget;
    DelayedCallHandler::Invoke(this, {this, [target] { tapOn.Raise(target); }}, verdictDelay);
}

ENGINE_REGISTER_COMPONENT(ToyHearingController);

}  // namespace Game
