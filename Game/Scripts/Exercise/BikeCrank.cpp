/*
 * Derives the crank's angle and both pedal places each frame from how far the playing motion has
 * got, with no clock of its own, so they cannot drift from the figure.
 */
#include "Game/Scripts/Exercise/BikeCrank.h"

#include <cmath>
#include <numbers>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/GameObject.h"

namespace Game {

void BikeCrank::Reflect(Engine::Schema<BikeCrank>& s)
{
    s.Field("animator", &Self::animator)
        .Field("crank", &Self::crank)
        .Field("nearPedal", &Self::nearPedal)
        .Field("farPedal", &Self::farPedal)
        .Field("pedalling", &Self::pedalling)
        .Field("radius", &Self::radius)
        .Field("startAngle", &Self::startAngle);
}

void BikeCrank::LateUpdate()
{
    auto* figure = animator.Get();
    auto* arm = crank.Get();
    if (!figure || !arm || !figure->Valid()) return;
    auto current = figure->GetState().GetCurrent(0);
    auto* entry = current.Get();
    // Stays 0 for another motion or an empty track, which puts the crank back at startAngle; the
    // duration test below prevents a division by zero.
    float share = 0;
    if (entry && entry->Name() == pedalling && entry->Duration() > 0)
        share = std::fmod(entry->AnimationTime() / entry->Duration(), 1.f);
    angle = AngleAt(share);
    arm->SetLocalEulerAngles({0, 0, angle});
    auto centre = arm->LocalPosition();
    float a = angle * std::numbers::pi_v<float> / 180;
    // With startAngle 90 and a share of 0.25 the angle is 180, so the near pedal sits one radius
    // left of the centre and the far one as far to the right.
    Engine::Vec3 out{radius * std::cos(a), radius * std::sin(a), 0};
    if (auto* p = nearPedal.Get()) p->SetLocalPosition({centre.x + out.x, centre.y + out.y, p->LocalPosition().z});
    if (auto* p = farPedal.Get()) p->SetLocalPosition({centre.x - out.x, centre.y - out.y, p->LocalPosition().z});
}

ENGINE_REGISTER_COMPONENT(BikeCrank);

}  // namespace Game
