#include "Engine/World/Affine.h"

#include <cmath>

#include "Engine/Core/Mathf.h"

namespace Engine {

Affine Affine::FromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale)
{
    // The full rotation (z first, then x, then y) projected onto the plane of the screen.
    float cx = std::cos(eulerDegrees.x * Mathf::Deg2Rad), sx = std::sin(eulerDegrees.x * Mathf::Deg2Rad);
    float cy = std::cos(eulerDegrees.y * Mathf::Deg2Rad), sy = std::sin(eulerDegrees.y * Mathf::Deg2Rad);
    float cz = std::cos(eulerDegrees.z * Mathf::Deg2Rad), sz = std::sin(eulerDegrees.z * Mathf::Deg2Rad);
    // Rows 0 and 1, columns 0 and 1 of Ry * Rx * Rz.
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz;
    float r10 = cx * sz, r11 = cx * cz;
    Affine m;
    m.a = r00 * scale.x;
    m.b = r10 * scale.x;
    m.c = r01 * scale.y;
    m.d = r11 * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

float Affine::RotationDegrees() const
{
    // With a mirror, undo it about the vertical axis first: a turn of 180 about y.
    float aa = Mirrored() ? -a : a;
    float bb = b;
    return Mathf::NormalizeAngle(std::atan2(bb, aa) * Mathf::Rad2Deg);
}

Vec2 Affine::Scale() const
{
    float sx = std::sqrt(a * a + b * b), sy = std::sqrt(c * c + d * d);
    return {sx, sy};
}

}  // namespace Engine
