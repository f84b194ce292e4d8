#pragma once
// The base of the 2D colliders: a shape on an object that the physics world knows. It follows
// its object's position, turn and scale each step; it belongs to the nearest enabled Rigidbody2D
// on its object or above, or else to a body of its own that moves only when its object is moved.
// A trigger only reports overlaps; a solid collider also pushes. Changes to the fields take
// effect at the next physics step (those made right after enabling, at the next query too).

#include <cstdint>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/World/Affine.h"
#include "Engine/World/Component.h"

class b2Fixture;

namespace Engine {

class Rigidbody2D;
template <class T>
class Schema;
namespace detail {
struct PhysicsBody;
struct PhysicsAccess;
}  // namespace detail

class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D, Component)
public:
    static void Reflect(Schema<Collider2D>& s);

    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    // The rigidbody this collider moves with, or null.
    Rigidbody2D* AttachedRigidbody() const;
    bool OverlapPoint(Vec2 world) const;
    // The world rectangle around the collider as the physics world has it now.
    Rect Bounds() const;

    // The outline in the object's own space.
    virtual void GetShapes(std::vector<ColliderShape>& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    detail::PhysicsBody* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<ColliderShape> built_;
    Affine builtFor_;
    std::uint64_t builtVersion_ = 0;  // of the object's transform
    bool fresh_ = true;               // enabled since the last step: its fields may have been set since
    bool builtTrigger_ = false;
    float builtFriction_ = -1, builtBounciness_ = -1;
};

}  // namespace Engine
