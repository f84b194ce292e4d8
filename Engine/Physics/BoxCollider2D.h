#pragma once
// A rectangle collider: `size` around `offset`, in the object's own units.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D, Collider2D)
public:
    static void Reflect(Schema<BoxCollider2D>& s);
    Vec2 size{1, 1};
    void GetShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace Engine
