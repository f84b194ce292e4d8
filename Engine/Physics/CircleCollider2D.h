#pragma once
// A circle collider of `radius` around `offset`. Under uneven scale it keeps round and takes the
// larger of the two scales.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D, Collider2D)
public:
    static void Reflect(Schema<CircleCollider2D>& s);
    float radius = 0.5f;
    void GetShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace Engine
