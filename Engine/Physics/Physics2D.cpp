/*
 * Answers point, circle and ray queries against the Box2D world and passes settings and stepping
 * on to PhysicsAccess. Overlap queries go through Query, which syncs the bodies, gathers
 * candidates by bounding box and tests each exactly; Colliders then turns fixtures into a
 * filtered, sorted list of colliders. Rays begin with an overlap query at the origin, which also
 * does the sync the ray itself depends on.
 */
#include "Engine/Physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World/GameObject.h"

namespace Engine::Physics2D {
namespace {

using detail::PhysicsAccess;

// Mask 5 has bits 0 and 2 set, so layer 2 passes and layer 1 does not. A layer outside 0 to 31
// fails even with AllLayers; the range check also keeps the shift valid.
bool InMask(const Collider2D& c, int mask)
{
    int layer = c.gameObject().Layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

class Gather : public b2QueryCallback {
public:
    explicit Gather(std::function<bool(b2Fixture*)> test) : test_(std::move(test)) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        if (test_(fixture)) fixtures.push_back(fixture);
        // True asks Box2D to go on; false would end the query at this fixture.
        return true;
    }
    std::vector<b2Fixture*> fixtures;

private:
    std::function<bool(b2Fixture*)> test_;
};

// The distinct colliders of the fixtures, nearest the eye first, then in the order they came.
std::vector<Collider2D*> Colliders(const std::vector<b2Fixture*>& fixtures, int mask)
{
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixtures) {
        Collider2D* c = PhysicsAccess::FromFixture(f);
        // One collider can own several fixtures, as a capsule does, hence the search for
        // duplicates.
        if (c && c->IsActiveAndEnabled() && InMask(*c, mask) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->gameObject().Position().z, zb = b->gameObject().Position().z;
        // At equal z the lower InstanceId goes first, so the result does not hang on the order in
        // which Box2D reports fixtures.
        return za != zb ? za < zb : a->InstanceId() < b->InstanceId();
    });
    return out;
}

// Box2D matches the box against enlarged bounds of the fixtures, so `test` has to make the exact
// decision. Without a world the result is empty.
std::vector<b2Fixture*> Query(b2AABB box, std::function<bool(b2Fixture*)> test)
{
    PhysicsAccess::Sync();
    b2World* world = PhysicsAccess::World();
    if (!world) return {};
    Gather gather(std::move(test));
    world->QueryAABB(&gather, box);
    return std::move(gather.fixtures);
}

class RayGather : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
    {
        hits.push_back({fixture, {point.x, point.y}, {normal.x, normal.y}, fraction});
        // Returning the fraction instead would cut the ray short at this hit. Hits arrive in no
        // set order, so the caller sorts them.
        return 1;  // every hit along the whole ray
    }
    struct Hit {
        b2Fixture* fixture;
        Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
};

}  // namespace

std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask)
{
    b2Vec2 p{point.x, point.y};
    // The small box only finds candidates; TestPoint decides. Edge colliders have no inside and so
    // are not found by point queries.
    b2AABB box{{p.x - 1e-4f, p.y - 1e-4f}, {p.x + 1e-4f, p.y + 1e-4f}};
    return Colliders(Query(box, [p](b2Fixture* f) { return f->TestPoint(p); }), layerMask);
}

Collider2D* OverlapPoint(Vec2 point, int layerMask)
{
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask)
{
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    // A zero or negative radius becomes a tiny circle, close to a point query.
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box{{center.x - circle.m_radius, center.y - circle.m_radius},
               {center.x + circle.m_radius, center.y + circle.m_radius}};
    auto touches = [&](b2Fixture* f) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) return true;
        return false;
    };
    return Colliders(Query(box, touches), layerMask);
}

Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask)
{
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask)
{
    std::vector<RaycastHit2D> out;
    Vec2 dir = direction.Normalized();
    // Keeps the end point finite: an infinite distance times a zero in the direction would give
    // NaN.
    distance = std::min(distance, 1e6f);
    // Box2D does not see a ray start inside a shape; such colliders are hit where the ray starts.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) out.push_back({c, origin, -dir, 0, 0});
    b2World* world = PhysicsAccess::World();
    // Box2D asserts on a ray without length. Writing `!(distance > 0)` also catches NaN.
    if (!world || dir == Vec2{} || !(distance > 0)) return out;
    RayGather gather;
    Vec2 end = origin + dir * distance;
    world->RayCast(&gather, {origin.x, origin.y}, {end.x, end.y});
    // Nearest first, so the duplicate check below keeps each collider's closest hit. A collider
    // that holds the origin is already listed at distance 0 and gets no second entry.
    std::sort(gather.hits.begin(), gather.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : gather.hits) {
        Collider2D* c = PhysicsAccess::FromFixture(h.fixture);
        if (!c || !c->IsActiveAndEnabled() || !InMask(*c, layerMask)) continue;
        if (std::any_of(out.begin(), out.end(), [c](auto& o) { return o.collider.Get() == c; })) continue;
        // The fraction is of the clamped distance: 0.25 along a ray of 10 is a hit at 2.5.
        out.push_back({c, h.point, h.normal, h.fraction * distance, h.fraction});
    }
    return out;
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask)
{
    auto all = RaycastAll(origin, direction, distance, layerMask);
    // A miss gives a default hit, whose empty collider makes it convert to false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

Vec2 Gravity()
{
    b2World* world = PhysicsAccess::World();
    // Before there is a world, this default is reported.
    if (!world) return {0, -9.81f};
    b2Vec2 g = world->GetGravity();
    return {g.x, g.y};
}

void SetGravity(Vec2 gravity)
{
    PhysicsAccess::SetGravity(gravity);
}

void SyncTransforms()
{
    PhysicsAccess::Sync();
}

void Simulate()
{
    PhysicsAccess::Simulate();
}

}  // namespace Engine::Physics2D
