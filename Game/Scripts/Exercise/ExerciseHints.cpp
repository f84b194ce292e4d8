/*
 * Passes hint requests to the finger hint host and does nothing when there is no host or no spot
 * to tap.
 */
#include "Game/Scripts/Exercise/ExerciseHints.h"

#include "Engine/World/GameObject.h"
#include "Game/Scripts/Hints/FingerHintController.h"

namespace Game {

void ExerciseHints::Tap(const Engine::Ref<Engine::GameObject>& spot)
{
    auto* hint = FingerHintController::Instance();
    if (hint && spot) hint->StartTap(*spot, {}, scale);
}

void ExerciseHints::DragPath(const std::vector<Engine::Vec3>& path)
{
    if (auto* hint = FingerHintController::Instance()) hint->StartDragPath(path, scale);
}

// Empty references are skipped, so the result can be shorter than the input, but the order is
// kept.
std::vector<Engine::Vec3> ExerciseHints::Positions(const std::vector<Engine::Ref<Engine::GameObject>>& points)
{
    std::vector<Engine::Vec3> out;
    for (auto& point : points)
        if (auto* p = point.Get()) out.push_back(p->Position());
    return out;
}

}  // namespace Game
