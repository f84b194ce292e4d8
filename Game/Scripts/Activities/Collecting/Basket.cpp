/*
 * Lets a held pointer drag the basket. The optional `pos` is the state the handlers share with
 * Update: a press fills it, Update renews it each frame and moves the object part of the way
 * there, and a release empties it. Targets need the camera that Start looks up; without one the
 * basket stays still.
 */
#include "Game/Scripts/Activities/Collecting/Basket.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

void Basket::Reflect(Engine::Schema<Basket>& s)
{
    s.Field("bottomLeftPoint", &Self::bottomLeftPoint)
        .Field("topRightPoint", &Self::topRightPoint)
        .Field("easing", &Self::easing)
        .Field("hintEnd", &Self::hintEnd)
        .Field("hintLine", &Self::hintLine);
}

void Basket::Start()
{
    camera = Engine::Camera::Main();
    if (auto* hint = FingerHintController::Instance(); hint && hintEnd)
        hint->StartDrag(gameObject(), *hintEnd, hintScale);
    if (!hintLine.empty()) Qel::AudioController::PlayVoice(hintLine);
}

Engine::Vec3 Basket::Clamp(Engine::Vec2 point) const
{
    Engine::Vec3 at{point.x, point.y, gameObject().Position().z};
    auto* a = bottomLeftPoint.Get();
    auto* b = topRightPoint.Get();
    // With either corner missing, the point is not limited at all.
    if (!a || !b) return at;
    auto low = a->Position(), high = b->Position();
    // The corners may be placed in either order; std::clamp requires its lower bound not to exceed
    // the upper one.
    at.x = std::clamp(at.x, std::min(low.x, high.x), std::max(low.x, high.x));
    at.y = std::clamp(at.y, std::min(low.y, high.y), std::max(low.y, high.y));
    return at;
}

std::optional<Engine::Vec3> Basket::PointerTarget() const
{
    auto* eye = camera.Get();
    if (!eye) return std::nullopt;
    return Clamp(eye->ScreenToWorld(Engine::Input::MousePosition()));
}

void Basket::OnPointerDown(Engine::PointerEventData&)
{
    if (!Enabled()) return;
    pos = PointerTarget();
    // Only the first accepted press stops the hint; a press while disabled has already returned
    // and does not count.
    if (!pressedOnce) {
        pressedOnce = true;
        StopHint();
    }
}

void Basket::OnPointerUp(Engine::PointerEventData&)
{
    pos.reset();
}

void Basket::Update()
{
    if (!pos) return;
    // A release that reaches another object still lets the basket go.
    if (!Engine::Input::GetMouseButton(0)) {
        pos.reset();
        return;
    }
    pos = PointerTarget();
    if (!pos) return;
    auto here = gameObject().Position();
    // With easing 10 and a frame of 0.02 seconds, the basket covers a fifth of the remaining
    // distance. The upper limit of 1 keeps a long frame from carrying it past the target.
    float share = std::clamp(easing * Engine::Time::DeltaTime(), 0.f, 1.f);
    gameObject().SetPosition(here + (*pos - here) * share);
}

ENGINE_REGISTER_COMPONENT(Basket);

}  // namespace Game
