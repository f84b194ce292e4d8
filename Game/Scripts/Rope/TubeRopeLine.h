#pragma once
// Draws a flexible tube (the stethoscope's) as a line through moving points, rebuilt every frame
// while enabled. With isAutoGetChildren the points are the manual end points, then the object's
// direct children in order, then the manual start points.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class TubeRopeLine : public Engine::Component {
    ENGINE_COMPONENT(TubeRopeLine, Engine::Component)
public:
    static void Reflect(Engine::Schema<TubeRopeLine>& s)
    {
        s.Field("isEnabled", &Self::isEnabled)
            .Field("isAutoGetChildren", &Self::isAutoGetChildren)
            .Field("list_Points", &Self::list_Points)
            .Field("list_ManualStartPoints", &Self::list_ManualStartPoints)
            .Field("list_ManualEndPoints", &Self::list_ManualEndPoints);
    }

    // Off also empties the line at once, so the tube disappears until switched on again.
    void SetEnableDisable(bool enabled);

    bool isEnabled = true;
    bool isAutoGetChildren = false;
    std::vector<Engine::Ref<Engine::GameObject>> list_Points;
    std::vector<Engine::Ref<Engine::GameObject>> list_ManualStartPoints;
    std::vector<Engine::Ref<Engine::GameObject>> list_ManualEndPoints;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
};

}  // namespace Game
