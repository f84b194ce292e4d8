#pragma once
// A touch between two solid colliders as one side sees it, and the interface a component
// implements to hear such touches begin, go on and end. Called after the physics step.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this side's
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other one
    Ref<Collider2D> otherCollider;  // this side's
    Ref<Rigidbody2D> rigidbody;     // the other's, if it has one
    Ref<GameObject> gameObject;     // the other's object
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
};

struct ICollisionHandler2D {
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collision2D& collision) = 0;
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
};

}  // namespace Engine
