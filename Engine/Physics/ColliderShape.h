#pragma once
// One piece of a collider's outline in its object's own space, before scale: what each kind of
// collider tells the physics world it is made of.

#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {

struct ColliderShape {
    enum class Kind { Polygon, Circle, Edges };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // a closed outline (convex or not), or an open chain of edges
    Vec2 center;
    float radius = 0;
    bool operator==(const ColliderShape&) const = default;
};

}  // namespace Engine
