#pragma once
// A capsule collider: a rectangle of `size` with its two short ends rounded, standing upright or
// lying down.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D, Collider2D)
public:
    static void Reflect(Schema<CapsuleCollider2D>& s);
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    void GetShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace Engine
