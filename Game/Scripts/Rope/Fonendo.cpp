/*
 * Eases a draggable object toward the pointer and its scale toward a target, a share of the
 * remaining way each frame. While dragging is enabled, Update reads the button, moves the object
 * when it is held and picks the scale to aim for; the scale easing runs even with dragging off, so
 * a released object still shrinks. The place and size found in Awake are the home that Return and
 * the shrinking go back to.
 */
#include "Game/Scripts/Rope/Fonendo.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/Rope/ThrowHook.h"

namespace Game::Dravik::nAmbulanceFonendo {

namespace {
Engine::RunStatic<Engine::Ref<Fonendo>> instance;
}

void Fonendo::Reflect(Engine::Schema<Fonendo>& s)
{
    s.Field("speed", &Self::speed)
        .Field("isDragEnabled", &Self::isDragEnabled)
        .Method("SetEnableDisableDrag", &Self::SetEnableDisableDrag)
        .Method("Return", &Self::ReturnBound);
}

Fonendo* Fonendo::Instance()
{
    return instance->Get();
}

void Fonendo::Awake()
{
    *instance = this;
    hook = GetComponent<throwhook>();
    body = GetComponent<Engine::Rigidbody2D>();
    defPos = gameObject().Position();
    // Only x is read, and Update writes one value to all three axes, so the object is taken to be
    // scaled evenly.
    defScale = targetScale = gameObject().LocalScale().x;
}

void Fonendo::OnDestroy()
{
    // A later object may have taken over the instance by now; only the current holder clears it.
    if (instance->Get() == this) *instance = nullptr;
}

void Fonendo::SetEnableDisableDrag(bool enable)
{
    isDragEnabled = enable;
    // Update no longer sets the target once dragging is off, so a head disabled while held would
    // otherwise stay enlarged.
    if (!enable) targetScale = defScale;
}

Engine::Tween Fonendo::Return()
{
    return Engine::Tween::Move(gameObject(), {defPos.x, defPos.y, 0}, ReturnSeconds);
}

void Fonendo::Update()
{
    if (isDragEnabled) {
        bool held = Engine::Input::GetMouseButton(0);
        if (held) DoMove();
        targetScale = held ? defScale * HeldScale : defScale;
    }
    auto& self = gameObject();
    float now = self.LocalScale().x;
    float share = std::clamp(2 * Engine::Time::DeltaTime(), 0.f, 1.f);
    float next = now + (targetScale - now) * share;
    self.SetLocalScale({next, next, next});
}

void Fonendo::DoMove()
{
    Engine::Vec2 screen =
        Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
    auto* camera = Engine::Camera::Main();
    Engine::Vec2 finger = camera ? camera->ScreenToWorld(screen) : screen;
    auto& self = gameObject();
    Engine::Vec3 from = self.Position();
    Engine::Vec3 to{finger.x + FingerOffset.x, finger.y + FingerOffset.y, from.z};
    // With speed 2 and a frame of 0.02 s the share is 0.04: a head at (0, 0) with the finger at
    // (3, 1) aims for (2, 1.5) and moves to (0.08, 0.06). The clamp keeps a long frame from
    // overshooting.
    float share = std::clamp(Engine::Time::DeltaTime() * speed, 0.f, 1.f);
    self.SetPosition(from + (to - from) * share);
}

ENGINE_REGISTER_COMPONENT(Fonendo);

}  // namespace Game::Dravik::nAmbulanceFonendo
