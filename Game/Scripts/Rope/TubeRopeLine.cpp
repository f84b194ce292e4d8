/*
 * Copies the positions of a list of objects into a line renderer every frame, gathering the list
 * anew first when isAutoGetChildren is set.
 */
#include "Game/Scripts/Rope/TubeRopeLine.h"

#include "Engine/Graphics/LineRenderer.h"

namespace Game {

void TubeRopeLine::Awake()
{
    lineRenderer = GetComponent<Engine::LineRenderer>();
}

void TubeRopeLine::SetEnableDisable(bool enabled)
{
    isEnabled = enabled;
    if (!enabled)
        if (auto* line = lineRenderer.Get()) line->positions.clear();
}

void TubeRopeLine::Update()
{
    if (!isEnabled) return;
    if (isAutoGetChildren) {
        // Starting from a fresh copy lets children come and go between frames without old entries
        // piling up.
        list_Points = list_ManualEndPoints;
        for (auto& child : gameObject().Children()) list_Points.emplace_back(child.get());
        list_Points.insert(list_Points.end(), list_ManualStartPoints.begin(), list_ManualStartPoints.end());
    }
    auto* line = lineRenderer.Get();
    if (!line) return;
    // Points whose object is gone add nothing, so the line joins their neighbours directly.
    line->positions.clear();
    for (auto& point : list_Points)
        if (auto* p = point.Get()) line->positions.push_back(p->Position());
}

ENGINE_REGISTER_COMPONENT(TubeRopeLine);

}  // namespace Game
