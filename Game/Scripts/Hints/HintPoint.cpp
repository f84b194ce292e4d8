/*
 * Converts an interface element's present offset from the main camera into the world point at that
 * same screen spot under the goal pose.
 */
#include "Game/Scripts/Hints/HintPoint.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"

namespace Game {

HintPoint::CameraPose HintPoint::CurrentPose()
{
    auto* camera = Engine::Camera::Main();
    if (!camera) return {};
    return {camera->gameObject().Position(), camera->orthographicSize};
}

Engine::Vec3 HintPoint::Where(const Engine::GameObject& point, const CameraPose& goal)
{
    auto* rect = point.GetComponent<Engine::UI::RectTransform>();
    if (!rect) return point.Position();
    auto now = CurrentPose();
    auto seen = rect->CameraPosition();
    // Going from size 5.4 to 2.7 gives 0.5, so an offset of 2 becomes 1; a current size of 0
    // leaves offsets unscaled.
    float zoom = now.size > 0 ? goal.size / now.size : 1;
    return {goal.position.x + (seen.x - now.position.x) * zoom, goal.position.y + (seen.y - now.position.y) * zoom, 0};
}

}  // namespace Game
