/*
 * Throws a rope start from the hook's position and then lets the pointer drag the hook. Awake
 * finds the target, throws the first rope and records the distance that later limits dragging.
 * While following is enabled, Update handles press, hold and release in that order, so a press and
 * the first move fall in the same frame. The body is kinematic from press to release.
 */
#include "Game/Scripts/Rope/ThrowHook.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Template.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/Rope/RopeScript.h"

namespace Game {

void throwhook::Reflect(Engine::Schema<throwhook>& s)
{
    s.Field("useLimitMaxRange", &Self::useLimitMaxRange)
        .Field("srcHook", &Self::srcHook)
        .Field("isFollowEnabled", &Self::isFollowEnabled)
        .Field("speed", &Self::speed)
        .Field("destiny", &Self::destiny)
        .Method("SetMouseUp", &Self::SetMouseUp);
}

void throwhook::Awake()
{
    body = GetComponent<Engine::Rigidbody2D>();
    // A target set beforehand wins; the search by name is the fallback.
    if (!destiny) destiny = Engine::GameObject::FindByName(DestinyName);
    auto* goal = destiny.Get();
    if (!goal) {
        Engine::Log::Error("{}: no \"{}\" to throw the rope to", gameObject().Path(), DestinyName);
        return;
    }
    ThrowRope({goal->Position().x, goal->Position().y});
    // Measured from the hook to the target, because the rope start itself begins at the hook.
    _defaultDistance = (gameObject().Position() - goal->Position()).Length();
}

void throwhook::ThrowRope(Engine::Vec2 to)
{
    auto* source = srcHook.Get();
    if (!source) {
        Engine::Log::Error("{}: no rope start template", gameObject().Path());
        return;
    }
    auto& start = Engine::Instantiate(*source);
    start.SetPosition(gameObject().Position());
    start.SetActive(true);
    _curHook = &start;
    curRopeScript = start.GetComponent<RopeScript>();
    // Both fields are needed before the rope's Start runs, since with setImmediate it lays the
    // nodes from them.
    if (auto* rope = curRopeScript.Get()) {
        rope->destiny = to;
        rope->throwHook = this;
    } else {
        Engine::Log::Error("{}: the rope start has no RopeScript", start.Path());
    }
}

Engine::Vec2 throwhook::FingerWorld()
{
    auto* camera = Engine::Camera::Main();
    auto screen = Engine::Input::MousePosition();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

void throwhook::Update()
{
    if (!isFollowEnabled) return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (!_curHook) {
            ThrowRope({gameObject().Position().x, gameObject().Position().y});
            // Replaces the hook's own position, given to ThrowRope just above, with the finger's
            // point, without the sideways offset used for holding.
            if (auto* rope = curRopeScript.Get()) rope->destiny = FingerWorld();
        }
        // Stops the swing, so that the old motion does not compete with DoMove while the hook is
        // held.
        if (auto* b = body.Get()) {
            b->SetVelocity({});
            b->SetAngularVelocity(0);
            b->SetKinematic(true);
        }
    }
    if (Engine::Input::GetMouseButton(0) && _curHook) {
        Engine::Vec2 finger = FingerWorld();
        Engine::Vec3 held{finger.x - FingerOffsetX, finger.y, 0};
        // The test is on the point aimed at, not on where the hook is now. With a limit of 5 and
        // the finger 8 units right of the rope start, at the same height and depth, the held point
        // is 6.5 away and the hook stays put; at 6 units it is 4.5 away and the hook moves.
        bool beyond = useLimitMaxRange && (held - _curHook->Position()).Length() >= _defaultDistance;
        if (!beyond) DoMove();
    }
    if (Engine::Input::GetMouseButtonUp(0)) SetMouseUp();
}

void throwhook::DoMove()
{
    Engine::Vec2 finger = FingerWorld();
    auto& self = gameObject();
    Engine::Vec3 from = self.Position();
    Engine::Vec3 to{finger.x - FingerOffsetX, finger.y, from.z};
    // With a speed of 5 and a frame of 0.02 s the hook covers a tenth of the remaining way. The
    // upper bound keeps a long frame from carrying it past the finger's point.
    float share = std::clamp(Engine::Time::DeltaTime() * speed, 0.f, 1.f);
    self.SetPosition(from + (to - from) * share);
}

void throwhook::SetMouseUp()
{
    if (auto* b = body.Get()) b->SetKinematic(false);
}

ENGINE_REGISTER_COMPONENT(throwhook);

}  // namespace Game
