/*
 * Measures how far its own object has turned since Start and adds that to a bone in LateUpdate.
 */
#include "Game/Scripts/Exercise/LegTurn.h"

#include <cmath>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"

namespace Game {

void LegTurn::Reflect(Engine::Schema<LegTurn>& s)
{
    s.Field("animator", &Self::animator).Field("bone", &Self::bone);
}

void LegTurn::Start()
{
    rest = gameObject().LocalEulerAngles().z;
}

float LegTurn::Turn() const
{
    // Wraps the difference the short way round: rest 10 and now 350 give 340 + 540 = 880, then
    // 160, then -20.
    float turn = std::fmod(gameObject().LocalEulerAngles().z - rest + 540.f, 360.f) - 180.f;
    return turn;
}

void LegTurn::LateUpdate()
{
    auto* figure = animator.Get();
    if (!figure || !figure->Valid()) return;
    auto& skeleton = figure->GetSkeleton();
    auto* thigh = skeleton.FindBone(bone);
    if (!thigh) return;
    // This adds to the bone's rotation, so it relies on the motion setting it afresh each frame;
    // otherwise the turns would pile up.
    thigh->rotation += Turn();
    skeleton.UpdateWorldTransform();
}

ENGINE_REGISTER_COMPONENT(LegTurn);

}  // namespace Game
