/*
 * Loads one scene from XML and checks that attributes reach the physics components, that a joint
 * finds its body by id, and that the colliders answer queries.
 */
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/World/SceneManager.h"
#include "PhysicsFixture.h"

using namespace Engine;

TEST_F(PhysicsTest, ScenesSetUpBodiesCollidersAndJoints)
{
    // The seat at y 3 with its anchor 2 above meets the pin at y 5, so the hinge starts at rest.
    Write("Scenes/Swing.xml", R"(<scene>
  <object name="Pin" id="pin" position="0 5"><Rigidbody2D bodyType="Static"/></object>
  <object name="Seat" position="0 3">
    <BoxCollider2D size="2 0.5" isTrigger="true" offset="0 -0.25"/>
    <Rigidbody2D mass="3" freezeRotation="true"/>
    <HingeJoint2D connectedBody="#pin" anchor="0 2" useLimits="true" lowerAngle="-30" upperAngle="30"/>
  </object>
  <object name="Roof" position="0 8"><PolygonCollider2D points="-1 0 | 1 0 | 0 1"/></object>
</scene>)");
    SceneManager::LoadScene("Swing");
    Frames(3);
    Steps(1);
    ASSERT_TRUE(problems.empty()) << problems[0];
    GameObject* seat = GameObject::FindByName("Seat");
    ASSERT_TRUE(seat);
    auto* box = seat->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vec2{2, 0.5f}));
    EXPECT_EQ(seat->GetComponent<Rigidbody2D>()->mass, 3);
    EXPECT_TRUE(seat->GetComponent<HingeJoint2D>()->IsConnected());
    // The offset centres the box at y 2.75, so it covers y 2.5 to 3 and x -1 to 1. Without the
    // offset it would begin at 2.75 and miss this point; with the default width it would end at x
    // 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 2.6f}), box);
    EXPECT_EQ(GameObject::FindByName("Roof")->GetComponent<PolygonCollider2D>()->points.size(), 3u);
    // The roof's triangle spans y 8 to 9 in the world, so this point lies inside.
    EXPECT_NE(Physics2D::OverlapPoint({0, 8.5f}), nullptr);
}
