/*
 * Checks how position, angle and scale pass from a parent object to its children and back, and how
 * paths lead from one object to another. The tests build small hierarchies in the fixture's world,
 * set values on one side and read them on the other. Rotations about y stay at 0 or 180, so a y
 * turn acts as a mirror in the plane.
 */
#include "Engine/Core/Mathf.h"
#include "Engine/World/GameObject.h"
#include "WorldFixture.h"

using namespace Engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(WorldTest, TurningAboutYMirrorsAndCombinesWithZ)
{
    auto& parent = GameObject::Create("P");
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalEulerAngles({0, 180, 90});
    auto& child = GameObject::Create("C", &parent);
    child.SetLocalPosition({1, 0, 0});
    // z turns (1,0) to (0,1), then the mirror leaves it there: a point up from the parent.
    ExpectNear(child.Position(), {1, 3, 0});
    // Without the z turn, the mirror alone takes the child's (1,0) to (-1,0), and adding the
    // parent's (1,2) gives (0,2).
    parent.SetLocalEulerAngles({0, 180, 0});
    ExpectNear(child.Position(), {0, 2, 0});
    ExpectNear(child.EulerAngles(), {0, 180, 0});
}

TEST_F(WorldTest, AnglesReadFromZeroTo360)
{
    auto& o = GameObject::Create("A");
    o.SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(o.LocalEulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(o.EulerAngles().z, 270, 1e-3);
    o.SetLocalEulerAngles({0, 0, 720});
    EXPECT_NEAR(o.EulerAngles().z, 0, 1e-3);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlace)
{
    auto& a = GameObject::Create("A");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalScale({2, 2, 1});
    a.SetLocalEulerAngles({0, 0, 30});
    auto& b = GameObject::Create("B");
    b.SetLocalPosition({1, 1, 0});
    b.SetLocalEulerAngles({0, 0, 45});
    // The flag keeps the world values, so the local ones have to change: the angle becomes 45 - 30
    // = 15 and the scale 1 / 2 = 0.5.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 1, 0});
    EXPECT_NEAR(b.EulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(b.LossyScale().x, 1, 1e-4);
    b.SetParent(nullptr, true);
    ExpectNear(b.Position(), {1, 1, 0});
}

TEST_F(WorldTest, WorldRotationUnderAMirroredParent)
{
    auto& p = GameObject::Create("P");
    p.SetLocalEulerAngles({0, 180, 20});
    auto& c = GameObject::Create("C", &p);
    for (float y : {0.f, 180.f})
        for (float z : {0.f, 35.f, 300.f}) {
            c.SetEulerAngles({0, y, z});
            EXPECT_NEAR(c.EulerAngles().y, y, 1e-3);
            // Compared as a difference of angles because a z of 0 may read back as just under 360.
            EXPECT_NEAR(Mathf::DeltaAngle(c.EulerAngles().z, z), 0, 1e-3) << y << " " << z;
        }
}

TEST_F(WorldTest, FindWalksPaths)
{
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B", &a);
    auto& c = GameObject::Create("C", &b);
    EXPECT_EQ(a.Find("B/C"), &c);
    // Two steps up from C reach A, whose child B is then found.
    EXPECT_EQ(c.Find("../../B"), &b);
    EXPECT_EQ(a.Find("B/X"), nullptr);
    EXPECT_EQ(GameObject::FindByName("C"), &c);
}
