#pragma once
// Makes its object a body that the physics world moves: dynamic bodies fall and are pushed,
// kinematic ones move only as told (velocity or MovePosition) and push others, static ones stay.
// The colliders on its object and on children without a rigidbody of their own move with it.
// Moving the object by hand or by tween moves the body there at the next step.

#include <cstdint>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"

class b2Body;

namespace Engine {

template <class T>
class Schema;
namespace detail {
struct PhysicsAccess;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
    ENGINE_COMPONENT(Rigidbody2D, Component)
public:
    static void Reflect(Schema<Rigidbody2D>& s);

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    // Off: the body takes no part in the world (no contacts, no motion) and keeps its state.
    bool simulated = true;

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 Position() const;
    float Rotation() const;  // degrees

    // Moves the body to `position` during the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    b2Body* body_ = nullptr;
    // Kept while there is no body yet, and while it is switched off.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    bool hasMove_ = false, hasTurn_ = false;
    Vec2 move_;
    float turn_ = 0;
};

}  // namespace Engine
