#pragma once
// Says which graphics of a canvas lie under a screen point: every active graphic that is a
// raycast target, inside the masks above it and not under a canvas group that lets rays through.
// Later-drawn graphics are nearer; the canvas's sorting order ranks it among other canvases, and
// every interface hit comes before any hit in the world.

#include "Engine/Input/Raycaster.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class GraphicRaycaster final : public Component, public Raycaster {
    ENGINE_COMPONENT(GraphicRaycaster, Component)
public:
    static void Reflect(Schema<GraphicRaycaster>&) {}

    void Raycast(Vec2 screen, std::vector<RaycastResult>& hits) override;
    bool IsActive() const override { return IsActiveAndEnabled(); }
};

}  // namespace Engine::UI
