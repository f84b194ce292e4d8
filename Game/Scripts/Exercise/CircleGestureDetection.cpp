/*
 * Keeps a sliding window of drag positions and raises correctMovement when the window turns
 * counter-clockwise. A new drag empties the window, each drag event adds one point, and testing
 * begins once numPointsToDetect points are held.
 */
#include "Game/Scripts/Exercise/CircleGestureDetection.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"

namespace Game {

bool CircleGestureDetection::TurnsCounterClockwise(const std::vector<Engine::Vec2>& window, bool log)
{
    // Also keeps the centroid's division from a zero size.
    if (window.empty()) return false;
    Engine::Vec2 c{0, 0};
    for (auto p : window) c = {c.x + p.x, c.y + p.y};
    c = {c.x / static_cast<float>(window.size()), c.y / static_cast<float>(window.size())};
    // The last point is not joined to the first, so an arc is enough and the circle need not
    // close.
    for (size_t i = 0; i + 1 < window.size(); ++i) {
        auto p = window[i], q = window[i + 1];
        // Positive for a counter-clockwise step: about centre (0.5, 0.5), going from (0.7, 0.5) to
        // (0.5, 0.7) gives 0.2 * 0.2 - 0 * 0 = 0.04. The slightly negative tolerance lets a small
        // backward jitter pass.
        float cross = (p.x - c.x) * (q.y - c.y) - (p.y - c.y) * (q.x - c.x);
        if (log) Engine::Log::Info("CrossProd: {}", cross);
        if (cross < tolerance) {
            if (log) Engine::Log::Info("Non-clockwise circular mouse movement.");
            return false;
        }
    }
    if (log) Engine::Log::Info("Clockwise circular mouse movement detected!");
    return true;
}

void CircleGestureDetection::AddPoint(Engine::Vec2 viewportPoint)
{
    // With 30 points held, the 31st pushes out the oldest and the test runs again, so one long
    // circling drag can raise the event many times.
    mousePoints.push_back(viewportPoint);
    while (static_cast<int>(mousePoints.size()) > numPointsToDetect) mousePoints.erase(mousePoints.begin());
    if (static_cast<int>(mousePoints.size()) < numPointsToDetect) return;
    if (TurnsCounterClockwise(mousePoints, debugLog)) correctMovement.Raise();
}

void CircleGestureDetection::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::dragStart, &Self::OnDragStart);
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
}

void CircleGestureDetection::OnDragStart(const Engine::Gesture&)
{
    Clear();
}

void CircleGestureDetection::OnDrag(const Engine::Gesture& gesture)
{
    // The viewport does not move with the camera, so the zoom never breaks a circle.
    auto w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    if (w <= 0 || h <= 0) return;
    // Gesture y grows downwards, so it is flipped: 270 on a screen 1080 high becomes 0.75.
    // Unflipped, the sign of each turn would be reversed.
    AddPoint({gesture.position.x / w, 1 - gesture.position.y / h});
}

ENGINE_REGISTER_COMPONENT(CircleGestureDetection);

}  // namespace Game
