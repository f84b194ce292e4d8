/*
 * Places the worn hoop each frame from the motion on track 0. Height turns the motion's name and
 * share into a level between ground and waist, or a negative value that hides the hoop, and
 * LateUpdate blends the position by that level. Sway and tilt are added only during the spinning
 * motions listed in HoopController's bands.
 */
#include "Game/Scripts/Exercise/WaistHoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/HoopController.h"

namespace Game {

namespace {
float Smooth(float t)
{
    t = std::clamp(t, 0.f, 1.f);
    // Starts and ends with no speed, so the hoop eases in and out: 0.25 gives about 0.16, 0.5
    // gives 0.5.
    return t * t * (3 - 2 * t);
}

bool Spinning(const std::string& animation)
{
    for (auto& band : HoopController::Bands())
        if (animation == band.animation) return true;
    return false;
}
}  // namespace

void WaistHoop::Reflect(Engine::Schema<WaistHoop>& s)
{
    s.Field("animator", &Self::animator)
        .Field("worn", &Self::worn)
        .Field("waist", &Self::waist)
        .Field("ground", &Self::ground)
        .Field("sway", &Self::sway)
        .Field("tilt", &Self::tilt)
        .Field("riseFrom", &Self::riseFrom)
        .Field("riseTo", &Self::riseTo)
        .Field("fallTo", &Self::fallTo);
}

float WaistHoop::Height(const std::string& animation, float share) const
{
    if (Spinning(animation)) return 1;
    // Smooth clamps its input, so the hoop lies at 0 until riseFrom and stays at 1 after riseTo.
    if (animation == HoopController::startMotion) return Smooth((share - riseFrom) / (riseTo - riseFrom));
    if (animation == HoopController::stopMotion) return 1 - Smooth(share / fallTo);
    return -1;
}

void WaistHoop::LateUpdate()
{
    auto* figure = animator.Get();
    auto* ring = worn.Get();
    if (!figure || !ring || !figure->Valid()) return;
    auto current = figure->GetState().GetCurrent(0);
    auto* entry = current.Get();
    // The floor keeps a motion of zero length from causing a division by zero.
    float length = entry ? std::max(entry->Duration(), 1e-3f) : 1.f;
    float share = entry ? (entry->loop ? std::fmod(entry->AnimationTime() / length, 1.f)
                                       : std::min(1.f, entry->AnimationTime() / length))
                        : 0.f;
    float height = entry ? Height(entry->Name(), share) : -1.f;
    ring->SetActive(height >= 0);
    // No entry also gives -1, so past this point entry is not null.
    if (height < 0) return;

    auto& body = figure->gameObject();
    float scale = body.LocalScale().y;
    auto origin = body.Position();
    auto hip = figure->BoneWorldPosition("hip");
    float turn = 2 * std::numbers::pi_v<float> * share;
    bool spinning = Spinning(entry->Name());
    // Cosine and sine put sway and tilt a quarter turn apart: the hoop is level when furthest out
    // and most tipped as it passes the middle.
    float swing = spinning ? sway * std::cos(turn) : 0.f;
    float tip = spinning ? tilt * std::sin(turn) : 0.f;
    float low = origin.y + ground * scale;
    float high = hip.y + waist * scale;
    float facing = body.EulerAngles().y > 90 ? 1.f : -1.f;
    // On the way up x slides from the figure's origin to the hip, so at height 0.5 the hoop is
    // halfway between them.
    float x = height >= 1 ? hip.x : origin.x + (hip.x - origin.x) * height;
    ring->SetPosition({x + facing * swing * scale, low + (high - low) * height, ring->Position().z});
    ring->SetLocalEulerAngles({0, 0, tip});
}

ENGINE_REGISTER_COMPONENT(WaistHoop);

}  // namespace Game
