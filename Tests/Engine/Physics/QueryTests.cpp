/*
 * Checks point, circle and ray queries against boxes, polygons and edges, then how hinges and
 * moves by hand act on bodies. The query tests take no physics step at all: colliders must be
 * found as soon as they are made, moved or switched off. The body tests advance time with Steps
 * and compare positions within a tolerance.
 */
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "PhysicsFixture.h"

using namespace Engine;

TEST_F(PhysicsTest, OverlapPointSeesTriggersLayersAndPutsTheNearestFirst)
{
    auto& far = Box("Far", {0, 0});
    // A lower z is nearer, so the expected order is Near at -1, OtherLayer at 0, Far at 2.
    far.SetPosition({0, 0, 2});
    auto& near = Box("Near", {0, 0}, {1, 1}, true);
    near.SetPosition({0, 0, -1});
    auto& other = Box("OtherLayer", {0, 0});
    other.SetLayer(3);
    auto all = Physics2D::OverlapPointAll({0.1f, 0.1f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->gameObject(), &near);
    EXPECT_EQ(&all[2]->gameObject(), &far);
    // The second argument is a mask with one bit per layer: 1 << 3 lets through layer 3 alone,
    // though all three boxes cover the point.
    EXPECT_EQ(&Physics2D::OverlapPoint({0, 0}, 1 << 3)->gameObject(), &other);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 5), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    near.SetActive(false);
    // The inactive object drops out at once, leaving two of the three.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

TEST_F(PhysicsTest, RaycastFindsTheFirstColliderAlongTheRay)
{
    Box("Near", {3, 0});
    Box("Far", {6, 0});
    Box("Aside", {3, 5});
    struct Case {
        Vec2 origin, direction;
        float distance = 0;
        const char* hit = nullptr;
        float hitDistance = 0;
        Vec2 normal;
    };
    // The hit distance is measured to the box's face: Near at x 3 begins at 2.5, and a ray from x
    // 10 going left meets Far's right side at 6.5, after 3.5. The normal points back against the
    // ray, also when the ray starts inside, where the distance is 0.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 100, "Near", 2.5f, {-1, 0}},
        {{0, 0}, {2, 0}, 100, "Near", 2.5f, {-1, 0}},  // the direction's length does not matter
        {{0, 0}, {1, 0}, 2, nullptr, 0, {}},           // too short
        {{10, 0}, {-1, 0}, 100, "Far", 3.5f, {1, 0}},
        {{3, 0}, {1, 0}, 100, "Near", 0, {-1, 0}},  // starting inside
        {{3, 2}, {0, 1}, 100, "Aside", 2.5f, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << " towards " << c.direction.x << ","
                                        << c.direction.y);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().Name(), c.hit);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3);
    }
    // Aside covers y 4.5 to 5.5, so a ray along y 0 passes it by.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
}

TEST_F(PhysicsTest, OverlapCircleAndShapesOfEveryKind)
{
    auto& l = GameObject::Create("L");
    // An L: not convex, so the notch at (1.5, 1.5) is outside.
    l.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    // From (1.6, 1.6) the L's inner edges at x 1 and y 1 are both 0.6 away: a radius of 0.2 misses
    // them and 0.7 reaches.
    EXPECT_EQ(Physics2D::OverlapCircle({1.6f, 1.6f}, 0.2f), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({1.6f, 1.6f}, 0.7f), nullptr);

    auto& mirrored = GameObject::Create("Mirrored");
    mirrored.SetPosition({10, 0, 0});
    // Half a turn about y flips x, so the triangle covers world x 8 to 10 instead of 10 to 12. The
    // point (8.5, 0.2) is local (1.5, 0.2), just under the slanted side, which is 0.25 high there.
    mirrored.SetLocalEulerAngles({0, 180, 0});
    mirrored.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {0, 1}};
    EXPECT_NE(Physics2D::OverlapPoint({8.5f, 0.2f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 0.2f}), nullptr);

    auto& ground = GameObject::Create("Ground");
    ground.SetPosition({0, -10, 0});
    ground.AddComponent<EdgeCollider2D>().points = {{-5, 0}, {5, 0}};
    // An edge has no area for a point query to hit, so a ray checks it.
    RaycastHit2D hit = Physics2D::Raycast({0, -5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), &ground);
    EXPECT_NEAR(hit.point.y, -10, 1e-3);
}

TEST_F(PhysicsTest, AHingeHoldsABody)
{
    auto& pin = GameObject::Create("Pin");
    pin.SetPosition({0, 5, 0});
    auto& pinBody = pin.AddComponent<Rigidbody2D>();
    pinBody.bodyType = RigidbodyType2D::Static;
    auto make = [&](const char* name, float x) -> GameObject& {
        auto& o = GameObject::Create(name);
        o.SetPosition({x, 4, 0});
        o.AddComponent<CircleCollider2D>().radius = 0.2f;
        o.AddComponent<Rigidbody2D>();
        return o;
    };
    auto& held = make("Held", 0);
    auto& hinge = held.AddComponent<HingeJoint2D>();
    hinge.connectedBody = &pinBody;
    // The held body starts at y 4, so an anchor 1 above it lies exactly on the pin at y 5 and the
    // joint starts without a pull.
    hinge.anchor = {0, 1};  // the pin's place, in the held body's own space
    auto& loose = make("Loose", 3);
    // 100 steps are 2 s, enough for the loose body to fall from 4 to below -10.
    Steps(100);
    EXPECT_TRUE(hinge.IsConnected());
    // The distance to the pin is checked rather than the position, as the hinge lets the body
    // swing.
    EXPECT_NEAR(Vec2::Distance(held.Position().xy(), {0, 5}), 1.f, 0.05f);
    EXPECT_LT(loose.Position().y, -10.f);
    // Let go, and it falls too.
    hinge.SetEnabled(false);
    Steps(50);
    EXPECT_LT(held.Position().y, 0.f);
}

TEST_F(PhysicsTest, MovingARigidbodyByHandMovesItsBody)
{
    auto& o = Box("Body", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    // Without gravity, only the moves below can change the position.
    rb.gravityScale = 0;
    o.SetPosition({4, 1, 0});
    // No step has run since SetPosition, so the query itself must see the new place.
    EXPECT_EQ(Physics2D::OverlapPoint({4, 1}), o.GetComponent<BoxCollider2D>());
    rb.bodyType = RigidbodyType2D::Kinematic;
    rb.MovePosition({6, 1});
    Steps(1);
    EXPECT_NEAR(o.Position().x, 6, 1e-3);
    // The move covered 2 units in one step; if it were kept up, two more steps would carry the
    // body to x 10.
    Steps(2);
    EXPECT_NEAR(o.Position().x, 6, 1e-3);  // a move is for one step only
}
