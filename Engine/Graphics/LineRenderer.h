#pragma once
// Draws a polyline through its positions, in world units or in its object's space, with one
// width and colour and round ends.

#include <vector>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/World/TweenTarget.h"

namespace Engine {

class LineRenderer : public Renderer2D, public IColorTarget {
    ENGINE_COMPONENT(LineRenderer, Renderer2D)
public:
    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;
    bool roundCaps = true;

    static void Reflect(Schema<LineRenderer>& s);
    void Collect(DrawList& list) const override;
    void SetPosition(std::size_t index, Vec3 position);
    std::size_t PositionCount() const { return positions.size(); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
};

}  // namespace Engine
