#pragma once
// A collider of any simple outline, given by its corners in order; outlines that are not convex
// are cut into triangles.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D final : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D, Collider2D)
public:
    static void Reflect(Schema<PolygonCollider2D>& s);
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void GetShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace Engine
