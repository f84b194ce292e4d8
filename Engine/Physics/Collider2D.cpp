/*
 * Gives the 2D colliders their shared behaviour and each kind its outline. Enabling, disabling and
 * finding the rigidbody are handed to PhysicsAccess, while the point and bounds queries first call
 * its Sync and then read the Box2D fixtures listed in `fixtures_`. Each GetShapes reads the
 * component's own fields and appends pieces with the offset already added, leaving scale, turn and
 * the body's frame to the code that makes the fixtures.
 */
#include "Engine/Physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/World/Schema.h"

namespace Engine {

void Collider2D::Reflect(Schema<Collider2D>& s)
{
    s.Field("isTrigger", &Self::isTrigger)
        .Field("offset", &Self::offset)
        .Field("friction", &Self::friction)
        .Field("bounciness", &Self::bounciness);
}

void Collider2D::OnEnable()
{
    detail::PhysicsAccess::Enable(*this);
}

void Collider2D::OnDisable()
{
    detail::PhysicsAccess::Disable(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    return detail::PhysicsAccess::AttachedRigidbody(*this);
}

// True when at least one fixture holds the point, so a collider without fixtures gives false.
// Box2D's edge shapes have no inside and answer false to TestPoint.
bool Collider2D::OverlapPoint(Vec2 world) const
{
    detail::PhysicsAccess::Sync();
    return std::any_of(fixtures_.begin(), fixtures_.end(), [world](b2Fixture* f) {
        return f->TestPoint({world.x, world.y});
    });
}

Rect Collider2D::Bounds() const
{
    detail::PhysicsAccess::Sync();
    // A default b2AABB is uninitialised, so the first box must be copied and not combined; `any`
    // tells the two cases apart.
    bool any = false;
    b2AABB box;
    for (b2Fixture* f : fixtures_) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB one;
            f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), child);
            if (any)
                box.Combine(one);
            else
                box = one;
            any = true;
        }
    }
    // Without fixtures the answer is an empty rectangle at the object's position, with `offset`
    // left out.
    if (!any) return {gameObject().Position().x, gameObject().Position().y, 0, 0};
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

// --- The kinds of collider ------------------------------------------------------------------

void BoxCollider2D::Reflect(Schema<BoxCollider2D>& s)
{
    s.Field("size", &Self::size);
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape>& out) const
{
    // Size (2, 1) with offset (1, 0) gives corners from (0, -0.5) to (2, 0.5), counter-clockwise
    // from the lower left. One negative side reverses that order, which BuildFixtures turns back.
    Vec2 h = size / 2;
    ColliderShape box;
    box.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                  offset + Vec2{-h.x, h.y}};
    out.push_back(std::move(box));
}

void CircleCollider2D::Reflect(Schema<CircleCollider2D>& s)
{
    s.Field("radius", &Self::radius);
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape>& out) const
{
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = offset;
    circle.radius = radius;
    out.push_back(std::move(circle));
}

void CapsuleCollider2D::Reflect(Schema<CapsuleCollider2D>& s)
{
    s.Field("size", &Self::size).Field("direction", &Self::direction);
}

void CapsuleCollider2D::GetShapes(std::vector<ColliderShape>& out) const
{
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float across = std::fabs(vertical ? size.x : size.y);
    // Raising the length to at least the width keeps `half` from going negative. Upright, size
    // (0.5, 1) gives r = 0.25 and half = 0.25, so the caps reach y = -0.5 and 0.5; size (2, 1)
    // gives r = 1 and half = 0, a plain circle.
    float along = std::max(std::fabs(vertical ? size.y : size.x), across);
    float r = across / 2, half = along / 2 - r;
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    // With the cap centres together the rectangle would have no area, so the caps alone make the
    // shape.
    if (half > 1e-5f) {
        ColliderShape middle;
        middle.points = {offset - axis * half - side * r, offset - axis * half + side * r,
                         offset + axis * half + side * r, offset + axis * half - side * r};
        out.push_back(std::move(middle));
    }
    for (float end : {-half, half}) {
        ColliderShape cap;
        cap.kind = ColliderShape::Kind::Circle;
        cap.center = offset + axis * end;
        cap.radius = r;
        out.push_back(std::move(cap));
    }
}

void PolygonCollider2D::Reflect(Schema<PolygonCollider2D>& s)
{
    s.Field("points", &Self::points);
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape>& out) const
{
    ColliderShape outline;
    // The closing edge from the last point to the first is implied, and the points may run either
    // way round.
    for (Vec2 p : points) outline.points.push_back(p + offset);
    out.push_back(std::move(outline));
}

void EdgeCollider2D::Reflect(Schema<EdgeCollider2D>& s)
{
    s.Field("points", &Self::points);
}

void EdgeCollider2D::GetShapes(std::vector<ColliderShape>& out) const
{
    ColliderShape chain;
    chain.kind = ColliderShape::Kind::Edges;
    // The chain stays open: three points make two edges, and a closed ring needs its first point
    // repeated at the end.
    for (Vec2 p : points) chain.points.push_back(p + offset);
    out.push_back(std::move(chain));
}

}  // namespace Engine
