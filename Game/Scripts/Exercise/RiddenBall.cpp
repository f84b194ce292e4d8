/*
 * Reads the motion on track 0 each frame, asks Riding whether he is seated, and shows or hides
 * ball and horns to match. While he rides, the ball is placed from the hip bone, and the lowest
 * hip height seen so far serves as the zero point for the squash.
 */
#include "Game/Scripts/Exercise/RiddenBall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void RiddenBall::Reflect(Engine::Schema<RiddenBall>& s)
{
    s.Field("animator", &Self::animator)
        .Field("ball", &Self::ball)
        .Field("horns", &Self::horns)
        .Field("seatDepth", &Self::seatDepth)
        .Field("ahead", &Self::ahead)
        .Field("squashRange", &Self::squashRange)
        .Field("squash", &Self::squash);
}

bool RiddenBall::Riding(const std::string& animation, float share)
{
    if (animation == "boll_1") return share >= 0.45f;
    if (animation.rfind("boll_stop_", 0) == 0) return share < 0.45f;
    return animation == "boll_2" || animation == "boll_3" || animation == "boll_4" || animation == "boll_5";
}

void RiddenBall::Start()
{
    // The squash is worked out from this stored scale; working from the current one would compound
    // it frame after frame.
    if (auto* b = ball.Get()) baseScale = b->gameObject().LocalScale();
}

void RiddenBall::LateUpdate()
{
    auto* figure = animator.Get();
    auto* b = ball.Get();
    if (!figure || !b || !figure->Valid()) return;
    auto current = figure->GetState().GetCurrent(0);
    auto* entry = current.Get();
    float share = entry && entry->Duration() > 0 ? std::fmod(entry->AnimationTime() / entry->Duration(), 1.f) : 0.f;
    // A motion played once is clamped, not wrapped: at its end a wrapped share would fall back to
    // 0, taking him off the ball after boll_1 and putting him back on it after a boll_stop_
    // motion.
    bool riding =
        entry &&
        Riding(entry->Name(),
               entry->loop ? share : std::min(1.f, entry->AnimationTime() / std::max(entry->Duration(), 1e-3f)));
    b->SetEnabled(riding);
    auto* h = horns.Get();
    if (h) h->SetEnabled(riding);
    if (!riding) return;
    auto hip = figure->BoneWorldPosition("hip");
    // The first ridden frame sets the level, and later ones can only lower it.
    if (!measured || hip.y < lowestHip) {
        lowestHip = hip.y;
        measured = true;
    }
    // Landing presses the ball flat for a moment.
    float pressed = std::clamp(1 - (hip.y - lowestHip) / squashRange, 0.f, 1.f) * squash;
    auto& object = b->gameObject();
    // A figure turned round faces right; otherwise it faces left.
    float facing = figure->gameObject().EulerAngles().y > 90 ? 1.f : -1.f;
    object.SetPosition({hip.x + facing * ahead, hip.y - seatDepth, object.Position().z});
    // With the default values, a hip 0.03 above its lowest is half pressed: 0.5 * 0.1 = 0.05, so
    // the height becomes 0.95 and the width 1.03 of the base.
    object.SetLocalScale({baseScale.x * (1 + pressed * 0.6f), baseScale.y * (1 - pressed), baseScale.z});
    if (h) {
        h->gameObject().SetPosition(object.Position());
        h->gameObject().SetLocalScale(object.LocalScale());
    }
}

ENGINE_REGISTER_COMPONENT(RiddenBall);

}  // namespace Game
