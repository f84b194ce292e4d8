/*
 * Connects the hinge component to the physics world: enabling and disabling go to PhysicsAccess,
 * and the angle is read from the Box2D joint in `joint_`. Nothing here creates that joint; the
 * setter changes a field and leaves the joint as it is.
 */
#include "Engine/Physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "Engine/Core/Mathf.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/Schema.h"

namespace Engine {

void HingeJoint2D::Reflect(Schema<HingeJoint2D>& s)
{
    s.Field("connectedBody", &Self::connectedBody)
        .Field("anchor", &Self::anchor)
        .Field("connectedAnchor", &Self::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Self::autoConfigureConnectedAnchor)
        .Field("enableCollision", &Self::enableCollision)
        .Field("useLimits", &Self::useLimits)
        .Field("lowerAngle", &Self::lowerAngle)
        .Field("upperAngle", &Self::upperAngle)
        .Field("useMotor", &Self::useMotor)
        .Field("motorSpeed", &Self::motorSpeed)
        .Field("maxMotorTorque", &Self::maxMotorTorque);
}

void HingeJoint2D::OnEnable()
{
    detail::PhysicsAccess::Enable(*this);
}

void HingeJoint2D::OnDisable()
{
    detail::PhysicsAccess::Disable(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body)
{
    // The joint is made again at the next step, against the new body.
    connectedBody = body;
}

// Box2D gives radians, turned into degrees here. The result is also 0 while there is no joint, so
// use IsConnected to tell that from a hinge at rest. The cast is unchecked: `joint_` must point to
// a revolute joint.
float HingeJoint2D::JointAngle() const
{
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * Mathf::Rad2Deg : 0.f;
}

}  // namespace Engine
