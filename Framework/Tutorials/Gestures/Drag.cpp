/*
 * Carries the pressed finger along a list of points with a single path tween. Every constructor
 * ends in the one that takes points, which refuses an empty list because CreateTweens reads the
 * first point. Positions are taken from game objects once, at construction, so a target that moves
 * later does not bend the path.
 */
#include "Framework/Tutorials/Gestures/Drag.h"

#include <stdexcept>

#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerUtils.h"

namespace Qel {

using Tutorials::FingerAnimations;
using Tutorials::FingerUtils;

std::vector<Engine::Vec3> PathAfterStart(const std::vector<Engine::Vec3>& points)
{
    // The finger already stands on the first point, so A, B, C gives B, C. A single point is kept,
    // which leaves the tween a path to run on the spot.
    if (points.size() <= 1) return points;
    return {points.begin() + 1, points.end()};
}

std::vector<Engine::Vec3> PositionsOf(const std::vector<const Engine::GameObject*>& targets)
{
    std::vector<Engine::Vec3> points;
    points.reserve(targets.size());
    // Null targets are skipped, so a list of nothing but nulls comes out empty and makes the drag
    // constructors throw.
    for (const Engine::GameObject* t : targets)
        if (t) points.push_back(t->Position());
    return points;
}

Drag::Drag(std::vector<Engine::Vec3> points, float seconds, Engine::PathType pathType, PathMode pathMode)
    : dragPositions(std::move(points)), type(pathType), mode(pathMode)
{
    if (dragPositions.empty()) throw std::invalid_argument("a drag needs at least one point");
    duration = seconds;
}
Drag::Drag(const std::vector<const Engine::GameObject*>& targets, float seconds, Engine::PathType pathType,
           PathMode pathMode)
    : Drag(PositionsOf(targets), seconds, pathType, pathMode)
{
}
Drag::Drag(Engine::Vec3 start, Engine::Vec3 end, float seconds, Engine::PathType pathType, PathMode pathMode)
    : Drag(std::vector<Engine::Vec3>{start, end}, seconds, pathType, pathMode)
{
}
Drag::Drag(const Engine::GameObject& start, const Engine::GameObject& end, float seconds, Engine::PathType pathType,
           PathMode pathMode)
    : Drag(start.Position(), end.Position(), seconds, pathType, pathMode)
{
}

void Drag::Kill()
{
    FingerUtils::KillAndClear(tween);
}

void Drag::Pause()
{
    if (finger) finger->Pause();
}

Drag& Drag::SetParent(Engine::GameObject& target)
{
    if (finger) FingerObject().SetParent(&target, true);
    return *this;
}

void Drag::DefineAnimation()
{
    finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true);
}

void Drag::CreateTweens()
{
    // The finger is placed before the path is built, since the first point is not among those
    // handed to the tween.
    FingerObject().SetPosition(dragPositions.front());
    FingerUtils::KillAndClear(tween);
    tween = tParams(Engine::Tween::Path(FingerObject(), PathAfterStart(dragPositions), duration, type));
}

}  // namespace Qel
