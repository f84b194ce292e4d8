#pragma once
// The engine's side of the Box2D world, internal to the physics area: which body each collider
// belongs to, keeping the bodies where their objects stand, the fixed steps, and the contact
// callbacks after each step.
//
// Box2D never lets a kinematic or static body meet a static one, while the game expects triggers
// to fire for objects moved by hand or by tween on either side. So a body with a trigger on it
// that is not a dynamic rigidbody is simulated as a dynamic body without gravity that the engine
// puts back where its object stands before and after every step; a collider without a rigidbody
// that has been moved by hand becomes kinematic.

#include <vector>

#include "Engine/Core/Vector.h"

class b2World;
class b2Body;
class b2Fixture;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;
}  // namespace Engine

namespace Engine::detail {

struct PhysicsBody;

struct PhysicsAccess {
    static void Enable(Collider2D& collider);
    static void Disable(Collider2D& collider);
    static void Enable(Rigidbody2D& body);
    static void Disable(Rigidbody2D& body);
    static void Enable(HingeJoint2D& joint);
    static void Disable(HingeJoint2D& joint);

    // Null until a collider or body has been enabled in this run.
    static b2World* World();
    // Quick: only what moved; full: also changed fields, body kinds and joints.
    static void Sync(bool full = false);
    static void Simulate();
    static void SetGravity(Vec2 gravity);

    static Rigidbody2D* AttachedRigidbody(const Collider2D& collider);
    static const std::vector<b2Fixture*>& Fixtures(const Collider2D& collider);
    static Collider2D* FromFixture(const b2Fixture* fixture);

private:
    static void SyncBody(PhysicsBody& body);
    static void SyncCollider(Collider2D& collider, bool full);
    static void SyncHinge(HingeJoint2D& joint);
    static void Detach(Collider2D& collider);
    static void DestroyJointsOf(b2Body* body);
    static void BeforeStep(PhysicsBody& body, float dt);
    static void AfterStep(PhysicsBody& body);
};

}  // namespace Engine::detail
