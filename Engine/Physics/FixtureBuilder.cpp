/*
 * Turns collider outlines into Box2D fixtures, which take convex polygons of few corners.
 * BuildFixtures carries each piece into the body's frame, drops corners that fall together, and
 * then makes circles, edges or polygons. Polygons are put in counter-clockwise order first,
 * because the convexity test and the ear clipping both rely on it; what is not convex or has too
 * many corners goes through Triangulate, and AddPolygon filters out pieces too thin to build.
 */
#include "Engine/Physics/FixtureBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Physics/Collider2D.h"

namespace Engine::detail {
namespace {

b2Vec2 B(Vec2 v)
{
    return {v.x, v.y};
}

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. A unit
// square gives 2 or -2, and no points give 0.
float TwiceArea(const std::vector<Vec2>& p)
{
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return a;
}

// Expects counter-clockwise order, where a right turn means a dent. The small tolerance lets
// straight runs of corners pass despite rounding.
bool IsConvex(const std::vector<Vec2>& p)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (Vec2::Cross(b - a, c - b) < -1e-7f) return false;
    }
    return true;
}

// Points on the border count as inside; the triangle must be counter-clockwise.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// Cuts a counter-clockwise simple outline into triangles by clipping ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> p)
{
    std::vector<std::array<Vec2, 3>> out;
    std::size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            // A dented or straight corner cannot be an ear.
            if (Vec2::Cross(b - a, c - b) <= 1e-9f) continue;
            bool empty = true;
            // Another corner inside the triangle means the cut from a to c could cross the
            // outline.
            for (std::size_t j = 0; j < p.size() && empty; ++j)
                if (j != ia && j != i && j != ic && InTriangle(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            // Only the ear's tip goes, and the search starts again because the indices have
            // shifted. A pentagon loses two ears and leaves the last triangle for the line after
            // the loop.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was cut
    }
    if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
    return out;
}

void AddPolygon(b2Body& body, b2FixtureDef& def, const std::vector<Vec2>& points, std::vector<b2Fixture*>& out)
{
    if (points.size() < 3 || std::fabs(TwiceArea(points)) < 1e-6f) return;
    // Box2D welds corners nearer than half its slop and asserts on what is left when that leaves
    // no hull, as with a collider scaled almost to nothing by a tween: such a sliver touches nothing.
    float longest = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        longest = std::max(longest, Vec2::Distance(points[i], points[(i + 1) % points.size()]));
    // For a triangle, twice the area over the longest side is its smallest height. The area test
    // above also keeps `longest` from being zero here.
    if (std::fabs(TwiceArea(points)) / longest < 2 * b2_linearSlop) return;
    b2PolygonShape shape;
    std::vector<b2Vec2> v;
    v.reserve(points.size());
    for (Vec2 p : points) v.push_back(B(p));
    shape.Set(v.data(), static_cast<int32>(v.size()));
    def.shape = &shape;
    // CreateFixture clones the shape, so a local one will do, and `def` can be used again with
    // another shape.
    out.push_back(body.CreateFixture(&def));
}

}  // namespace

void BuildFixtures(b2Body& body, Collider2D& c, const Affine& relative, const std::vector<ColliderShape>& shapes,
                   std::vector<b2Fixture*>& out)
{
    b2FixtureDef def;
    def.density = 1;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    // Leads from a fixture back to its collider; all pieces of one collider carry the same
    // pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // A circle cannot become an ellipse, so it takes the larger scale: radius 0.5 under scale (2,
    // 3) becomes 1.5.
    float scale = std::max(std::hypot(relative.a, relative.b), std::hypot(relative.c, relative.d));
    for (const ColliderShape& shape : shapes) {
        std::vector<Vec2> points;
        for (Vec2 p : shape.points) {
            Vec3 q = relative.Apply({p, 0});
            // Measured after scaling, against the last corner kept, so a shrunken outline loses
            // corners that now coincide.
            if (points.empty() || Vec2::Distance(points.back(), q.xy()) > 1e-4f) points.push_back(q.xy());
        }
        switch (shape.kind) {
        case ColliderShape::Kind::Circle: {
            if (shape.radius * scale < 1e-4f) break;
            b2CircleShape circle;
            circle.m_p = B(relative.Apply({shape.center, 0}).xy());
            circle.m_radius = shape.radius * scale;
            def.shape = &circle;
            out.push_back(body.CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Edges:
            // Written as `i + 1 < size` because the size is unsigned: `size - 1` would wrap round
            // for an empty chain.
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(B(points[i]), B(points[i + 1]));
                def.shape = &edge;
                out.push_back(body.CreateFixture(&def));
            }
            break;
        case ColliderShape::Kind::Polygon: {
            // The loop above compares neighbours only, so a last corner that repeats the first is
            // removed here.
            if (points.size() > 1 && Vec2::Distance(points.front(), points.back()) <= 1e-4f) points.pop_back();
            // Mirroring, such as a scale of -1 in x, reverses the order of the corners.
            if (TwiceArea(points) < 0) std::reverse(points.begin(), points.end());
            if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) {
                AddPolygon(body, def, points, out);
            } else {
                for (auto& t : Triangulate(points)) AddPolygon(body, def, {t[0], t[1], t[2]}, out);
            }
            break;
        }
        }
    }
}

}  // namespace Engine::detail
