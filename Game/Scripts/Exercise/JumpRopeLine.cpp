/*
 * Rebuilds the rope each frame from the two hand bones and the time of the motion on track 0.
 * LateUpdate picks one far point, swinging while swingAnimation plays and lying on the ground
 * otherwise, then bends a quadratic curve through it. Both line renderers get the same points, and
 * the curve's end segments give the handles their angle.
 */
#include "Game/Scripts/Exercise/JumpRopeLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void JumpRopeLine::Reflect(Engine::Schema<JumpRopeLine>& s)
{
    s.Field("animator", &Self::animator)
        .Field("ink", &Self::ink)
        .Field("colour", &Self::colour)
        .Field("handleBack", &Self::handleBack)
        .Field("handleFront", &Self::handleFront)
        .Field("swingAnimation", &Self::swingAnimation)
        .Field("reachUp", &Self::reachUp)
        .Field("reachDown", &Self::reachDown)
        .Field("depth", &Self::depth)
        .Field("shinLength", &Self::shinLength)
        .Field("footClearance", &Self::footClearance)
        .Field("groundDrop", &Self::groundDrop)
        .Field("restBehind", &Self::restBehind)
        .Field("behindOrder", &Self::behindOrder)
        .Field("frontOrder", &Self::frontOrder);
}

void JumpRopeLine::LateUpdate()
{
    auto* figure = animator.Get();
    if (!figure || !figure->Valid()) return;
    Engine::Vec3 a = figure->BoneWorldPosition("hand_b"), b = figure->BoneWorldPosition("hand_f");
    Engine::Vec3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    // Behind the figure is where it does not face; a figure turned round faces right.
    float back = figure->gameObject().EulerAngles().y > 90 ? -1.f : 1.f;

    Engine::Vec3 far;
    bool inFront = false;
    auto current = figure->GetState().GetCurrent(0);
    auto* entry = current.Get();
    if (entry && entry->Name() == swingAnimation && entry->Duration() > 0) {
        // Over the head at the start of a hop, under the feet at its height.
        float phase = std::fmod(entry->AnimationTime() / entry->Duration(), 1.f);
        float angle = phase * 2 * std::numbers::pi_v<float>;
        float up = std::cos(angle);
        float lowestFoot = std::min(figure->BoneWorldPosition("shin_f").y, figure->BoneWorldPosition("shin_b").y) -
                           shinLength * figure->gameObject().LossyScale().y;
        // The reach grows when the feet hang low: with the hands at y 2, the lowest foot at 0.5
        // and a clearance of 0.12, the rope must drop 2 - 0.38 = 1.62, which beats a reachDown of
        // 1.3.
        float below = std::max(reachDown, mid.y - (lowestFoot - footClearance));
        // Phase 0 is overhead, 0.25 level with the hands and out in front, 0.5 at the bottom, 0.75
        // level again but behind.
        far = {mid.x - back * depth * std::sin(angle), mid.y + up * (up > 0 ? reachUp : below), 0};
        inFront = phase < 0.5f;
    } else {
        far = {mid.x + back * restBehind, mid.y - groundDrop, 0};
    }
    // A curve from hand to hand whose middle passes through the far point.
    Engine::Vec3 control{2 * far.x - mid.x, 2 * far.y - mid.y, 0};
    std::vector<Engine::Vec3> line;
    line.reserve(points);
    for (int i = 0; i < points; ++i) {
        float t = static_cast<float>(i) / (points - 1), u = 1 - t;
        // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so the hands add mid / 2 and the control
        // point adds far - mid / 2, which together make far.
        line.emplace_back(u * u * a.x + 2 * u * t * control.x + t * t * b.x,
                          u * u * a.y + 2 * u * t * control.y + t * t * b.y, 0);
    }
    int order = inFront ? frontOrder : behindOrder;
    for (auto* renderer : {ink.Get(), colour.Get()}) {
        if (!renderer) continue;
        renderer->positions = line;
        renderer->sortingOrder = order + (renderer == colour.Get() ? 1 : 0);
    }
    // Each handle points from the fist along the rope as it leaves the hand.
    auto place = [&](Engine::SpriteRenderer* handle, Engine::Vec3 hand, Engine::Vec3 towards) {
        if (!handle) return;
        auto& object = handle->gameObject();
        // atan2 measures from the x axis, but it is the handle's own y axis that is laid along the
        // rope, so 90 comes off.
        float degrees = std::atan2(towards.y - hand.y, towards.x - hand.x) * 180 / std::numbers::pi_v<float> - 90;
        object.SetPosition({hand.x, hand.y, object.Position().z});
        object.SetEulerAngles({0, 0, degrees});
    };
    // The points next to the ends are used because the end points are the hands themselves and
    // would give no direction.
    place(handleBack.Get(), a, line[1]);
    place(handleFront.Get(), b, line[points - 2]);
}

ENGINE_REGISTER_COMPONENT(JumpRopeLine);

}  // namespace Game
