#pragma once
// An open line of edges through `points` (a ground, a rope's path); it has no inside, so only
// what crosses its edges meets it.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D final : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D, Collider2D)
public:
    static void Reflect(Schema<EdgeCollider2D>& s);
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    void GetShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace Engine
