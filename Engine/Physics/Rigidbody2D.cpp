/*
 * Passes a rigidbody component's calls on to its Box2D body, which PhysicsAccess creates on enable
 * and destroys on disable. Without a body, velocities are kept in fields and poses come from the
 * object, while forces are dropped. Angles are in degrees here and radians in Box2D.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "Engine/Core/Mathf.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World/Schema.h"

namespace Engine {

void Rigidbody2D::Reflect(Schema<Rigidbody2D>& s)
{
    s.Field("bodyType", &Self::bodyType)
        .Field("gravityScale", &Self::gravityScale)
        .Field("mass", &Self::mass)
        .Field("linearDrag", &Self::linearDrag)
        .Field("angularDrag", &Self::angularDrag)
        .Field("freezeRotation", &Self::freezeRotation)
        .Field("simulated", &Self::simulated);
}

void Rigidbody2D::OnEnable()
{
    detail::PhysicsAccess::Enable(*this);
}

void Rigidbody2D::OnDisable()
{
    detail::PhysicsAccess::Disable(*this);
}

Vec2 Rigidbody2D::Velocity() const
{
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity)
{
    // Stored even when there is a body; without one, this is what the next Enable starts from.
    velocity_ = velocity;
    if (body_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
        // Setting zero leaves a sleeping body asleep.
        if (velocity != Vec2{}) body_->SetAwake(true);
    }
}

float Rigidbody2D::AngularVelocity() const
{
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    angularVelocity_ = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
        if (degreesPerSecond != 0) body_->SetAwake(true);
    }
}

// Reads the body, so an object moved by hand shows its new place here after the next sync.
Vec2 Rigidbody2D::Position() const
{
    if (!body_) return gameObject().Position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const
{
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : gameObject().EulerAngles().z;
}

// Just records the target. BeforeStep turns it into a velocity for one step, and a second call
// before then replaces the first.
void Rigidbody2D::MovePosition(Vec2 position)
{
    hasMove_ = true;
    move_ = position;
}

void Rigidbody2D::MoveRotation(float degrees)
{
    hasTurn_ = true;
    turn_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode)
{
    if (!body_) return;
    // An impulse changes the velocity at once, while a force adds up until the next step, after
    // which Box2D clears it.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode)
{
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    else
        body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const
{
    // Without a body the answer is false.
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp()
{
    if (body_) body_->SetAwake(true);
}

}  // namespace Engine
