/*
 * Moves its object toward a target every frame by a share of the remaining distance, and can latch
 * onto it when close.
 */
#include "Game/Scripts/Rope/HookFollow.h"

#include <algorithm>

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"

namespace Game {

void HookFollow::Awake()
{
    curRigid = GetComponent<Engine::Rigidbody2D>();
}

void HookFollow::Update()
{
    auto* goal = target.Get();
    if (!goal) return;
    auto& self = gameObject();
    Engine::Vec3 to = goal->Position();
    if (followImmediate && inRange) {
        self.SetPosition(to);
        return;
    }
    float share = std::clamp(Engine::Time::DeltaTime() * speed, 0.f, 1.f);
    Engine::Vec3 from = self.Position();
    self.SetPosition(from + (to - from) * share);
    // Easing alone always trails a moving target. Once set, inRange is not cleared here, so the
    // follower stays on the target however fast that moves.
    if (followImmediate && (self.Position() - to).Length() < ReachDistance) inRange = true;
}

ENGINE_REGISTER_COMPONENT(HookFollow);

}  // namespace Game
