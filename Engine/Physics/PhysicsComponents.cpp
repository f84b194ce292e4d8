// Registers the physics components for scene files. The linker is told to keep this file (see
// CMakeLists.txt), which keeps every component it names.

#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Physics2DRaycaster.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/Schema.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Collider2D);
ENGINE_REGISTER_COMPONENT(BoxCollider2D);
ENGINE_REGISTER_COMPONENT(CircleCollider2D);
ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);
ENGINE_REGISTER_COMPONENT(PolygonCollider2D);
ENGINE_REGISTER_COMPONENT(EdgeCollider2D);
ENGINE_REGISTER_COMPONENT(Rigidbody2D);
ENGINE_REGISTER_COMPONENT(HingeJoint2D);
ENGINE_REGISTER_COMPONENT(Physics2DRaycaster);

namespace {
const bool enumsRegistered = [] {
    RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                   {"Kinematic", RigidbodyType2D::Kinematic},
                                   {"Static", RigidbodyType2D::Static}});
    RegisterEnum<CapsuleDirection2D>(
        {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
    return true;
}();
}  // namespace

}  // namespace Engine

extern "C" {
// Referred to by name from the link options only.
extern const int AcornPhysicsComponents;
const int AcornPhysicsComponents = 0;
}
