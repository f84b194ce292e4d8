/*
 * Exposes a polyline component's fields for reflection and hands its positions to the draw list as
 * one world-space line.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"

namespace Engine {

void LineRenderer::Reflect(Schema<LineRenderer>& s)
{
    s.Field("positions", &Self::positions)
        .Field("width", &Self::width)
        .Field("color", &Self::color)
        .Field("useWorldSpace", &Self::useWorldSpace)
        .Field("roundCaps", &Self::roundCaps);
}

void LineRenderer::Collect(DrawList& list) const
{
    std::vector<Vec2> points;
    points.reserve(positions.size());
    const Affine& m = gameObject().WorldMatrix();
    for (Vec3 p : positions) points.push_back(useWorldSpace ? p.xy() : m.Apply(p).xy());
    list.AddLine(points, width, color, Key(), roundCaps);
}

// An index past the end lengthens the line: setting index 4 on two positions makes five, with 2
// and 3 at their default.
void LineRenderer::SetPosition(std::size_t index, Vec3 position)
{
    if (index >= positions.size()) positions.resize(index + 1);
    positions[index] = position;
}

ENGINE_REGISTER_COMPONENT(LineRenderer);

}  // namespace Engine
