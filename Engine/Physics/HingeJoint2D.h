#pragma once
// Pins its object's rigidbody to another body (or to a point of the world) so that it can only
// turn about the pin: the links of a rope, a swinging sign. The anchor is in this object's own
// space; the connected anchor in the connected body's space (in the world's when there is none)
// and is worked out from the anchor when `autoConfigureConnectedAnchor` is on. Limits and the
// motor are in degrees.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"

class b2Joint;

namespace Engine {

class Rigidbody2D;
template <class T>
class Schema;
namespace detail {
struct PhysicsAccess;
}

class HingeJoint2D final : public Component {
    ENGINE_COMPONENT(HingeJoint2D, Component)
public:
    static void Reflect(Schema<HingeJoint2D>& s);

    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useLimits = false;
    float lowerAngle = 0;
    float upperAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;

    void SetConnectedBody(Rigidbody2D* body);
    // The turn of this body against the connected one since the joint was made, in degrees.
    float JointAngle() const;
    bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    b2Joint* joint_ = nullptr;
    const void* builtBodyA_ = nullptr;
    const void* builtBodyB_ = nullptr;
    bool builtCollide_ = false;
};

}  // namespace Engine
